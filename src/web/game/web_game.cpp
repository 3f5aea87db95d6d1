#include "game/web_game.h"

#include <utility>
#include <variant>

#include "host/save_transfer.h"
#include "host/site_update.h"
#include "look/zoom_memory.h"

namespace cirrovane::web {

// The new version takes over once the game has come to it in its turn of
// the inputs: when the game waits for the player, with the page whole.
WebGame::WebGame(RandomSource& random) : live_(random, host_, timer_, *this) {
    live_.watch_inputs([](const Input& input) {
        if (std::holds_alternative<NewVersionReady>(input)) let_new_version_take_over();
    });
}

// Without a choice of the player's, the page fills the window as far as
// whole device pixels allow.
void WebGame::start(const Viewport& viewport) {
    viewport_ = viewport;
    live_.start();
    // A browser that keeps nothing forgets the choice; the page still shows it.
    live_.open_view(ViewZoom(remembered_zoom(), std::nullopt), largest_zoom(),
                    [](int zoom) { remember_zoom(zoom); });
}

void WebGame::fit(const Viewport& viewport) {
    viewport_ = viewport;
    live_.fit(largest_zoom());
}

// A layout for a finger fills the window: the view menu's factors are the
// window's own layout's, and none of them fits there.
int WebGame::largest_zoom() const {
    return layout_kind(viewport_) == LayoutKind::Window ? largest_fitting_zoom(viewport_) : 0;
}

void WebGame::lay_out() {
    const LayoutKind kind = layout_kind(viewport_);
    if (kind == LayoutKind::Window) {
        page_.place_window(page_scale(zoom_shown_, viewport_), viewport_);
        // The sight stands under the finger, as the pointer of a mouse does.
        live_.set_finger_lift(0);
        return;
    }
    const TouchLayout layout = touch_layout(kind, viewport_);
    page_.place_touch(layout, viewport_);
    const float game_pixels_per_css =
        static_cast<float>(kBattleWidth) / static_cast<float>(layout[Widget::BattleArea].box.width);
    live_.set_finger_lift(static_cast<float>(kSightLift) * game_pixels_per_css);
}

void WebGame::show(const ScreenModel& screen, const MenuStates& menus) {
    page_.render(screen, menus);
}

void WebGame::after_paint(std::function<void()> then) { after_next_paint(std::move(then)); }

void WebGame::zoom_to(std::optional<int> zoom) {
    zoom_shown_ = zoom;
    lay_out();
}

// The page reads a byte past the most a save can be, so that the load sees a
// file too large as too large, never cut short to a size it would take.
void WebGame::import_save() { pick_file(kMostSaveBytes); }

void WebGame::import_save(SaveFileText file) { live_.submit(LoadFile{std::move(file)}); }

void WebGame::new_version_ready() { live_.submit(NewVersionReady{}); }

}  // namespace cirrovane::web
