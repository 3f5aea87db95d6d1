#include "game/web_game.h"

#include <algorithm>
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

WebGame::WebGame(RandomSource& random)
    : page_([this](const Input& input) { submit(input); },
            MenuActions{[this](const Input& input) { submit(input); },
                        [this](int zoom) { choose_zoom(zoom); },
                        [this](int step) { step_zoom(step); }, [this] { export_save(); },
                        [] { pick_file(kMostImportBytes); }}),
      session_(random, host_),
      player_(
          session_, [this] { show(); }, [this] { after_turn(); }),
      zoom_(remembered_zoom()) {
    host_.on_stored([this] { page_.menus().show_export_possible(true); });
    page_.menus().show_export_possible(host_.stored_save().has_value());
    session_.watch_inputs([this](const Input& input) {
        settle_import(input);
        if (watcher_) watcher_(input);
    });
}

void WebGame::start() {
    session_.start();
    show();
}

void WebGame::submit(const Input& input) {
    session_.submit(input);
    go_on();
}

// An input that begins a turn is shown by the turn's frames; any other is
// shown now. One that waits is shown too: the page puts back what a click on
// an option has changed before the game has.
void WebGame::go_on() {
    if (import_answered_) {
        import_answered_ = false;
        host_.withdraw_import();
    }
    if (session_.playing() && !player_.playing())
        player_.play();
    else
        show();
}

// The turn's last frame is painted before any input that waited is handled,
// so that a box it brings up comes over the page as the turn left it.
void WebGame::after_turn() {
    if (session_.waiting_inputs() == 0) return;
    after_next_paint([this] {
        session_.handle_waiting();
        go_on();
    });
}

void WebGame::show() {
    if (show_watcher_) show_watcher_(true);
    page_.render(session_.screen());
    if (show_watcher_) show_watcher_(false);
}

// The answer to a load question settles an import offered before it: a yes
// has read the file's bytes in place of the stored save, a no leaves the next
// load to read the stored save again.
void WebGame::settle_import(const Input& input) {
    if (std::holds_alternative<Answer>(input) && host_.import_offered() &&
        session_.ui().question == UiState::Question::Load)
        import_answered_ = true;
}

void WebGame::import_save(SaveFileText file) {
    host_.offer_import(std::move(file));
    submit(LoadGame{});
}

void WebGame::export_save() {
    const std::optional<std::string> save = host_.stored_save();
    if (save) download_file(kSaveFileName, *save);
    page_.menus().show_export_possible(save.has_value());
}

void WebGame::fit(const Viewport& viewport) {
    viewport_ = viewport;
    lay_out();
}

void WebGame::choose_zoom(int zoom) {
    zoom_ = std::clamp(zoom, 1, kMostZoom);
    remember_zoom(*zoom_);
    lay_out();
}

// One factor up or down from the one drawn, as far as the window allows.
void WebGame::step_zoom(int step) {
    int now = zoom_shown(zoom_, viewport_).value_or(0);
    if (now == 0) {
        for (int z = 1; z <= kMostZoom; ++z)
            if (zoom_scale(z, viewport_.device_pixel_ratio) <= scale_) now = z;
    }
    const int next = std::clamp(now + step, 1, std::max(1, largest_fitting_zoom(viewport_)));
    choose_zoom(next);
}

void WebGame::lay_out() {
    scale_ = page_scale(zoom_, viewport_);
    page_.place(scale_, viewport_);
    page_.menus().show_zoom(zoom_shown(zoom_, viewport_), largest_fitting_zoom(viewport_));
}

void WebGame::set_hidden(bool hidden) { player_.set_hidden(hidden); }

}  // namespace cirrovane::web
