#include "game/web_game.h"

#include <utility>
#include <variant>

#include "host/save_transfer.h"
#include "look/zoom_memory.h"
#include "savefile/save_file.h"

namespace cirrovane::web {

namespace {

// A file picked for import is read this far: a save is a little over a
// hundred bytes, and the load refuses anything past its own limit.
constexpr std::size_t kMostImportBytes = 4096;

}  // namespace

WebGame::WebGame(RandomSource& random) : live_(random, host_, timer_, *this) {
    live_.watch_inputs([this](const Input& input) { settle_import(input); });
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
    if (import_answered_) {
        import_answered_ = false;
        host_.withdraw_import();
    }
}

void WebGame::after_paint(std::function<void()> then) { after_next_paint(std::move(then)); }

void WebGame::zoom_to(std::optional<int> zoom) {
    zoom_shown_ = zoom;
    lay_out();
}

void WebGame::export_save() {
    const std::optional<std::string> save = host_.stored_save();
    if (save) download_file(kSaveFileName, *save);
}

void WebGame::import_save() { pick_file(kMostImportBytes); }

// The answer to a load question settles an import offered before it: a yes
// has read the file's bytes in place of the stored save, a no leaves the next
// load to read the stored save again.
void WebGame::settle_import(const Input& input) {
    if (std::holds_alternative<Answer>(input) && host_.import_offered() &&
        live_.session().ui().question == UiState::Question::Load)
        import_answered_ = true;
}

void WebGame::import_save(SaveFileText file) {
    host_.offer_import(std::move(file));
    live_.submit(LoadGame{});
}

}  // namespace cirrovane::web
