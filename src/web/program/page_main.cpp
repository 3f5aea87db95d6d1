// The game's page: made when the WebAssembly is ready, then driven by the
// browser's events alone. Each event the page listens for comes in through
// one of the functions below; nothing here runs on its own. What comes from
// the page's script is checked before it becomes a game's number.
#include "program/page_main.h"

#include <emscripten/emscripten.h>

#include <cstdint>

#include "host/site_update.h"
#include "program/page_setup.h"
#include "session/clock_seed.h"
#include "state/random_source.h"

namespace cirrovane::web {

namespace {

// The page's one game, for the whole life of the page.
struct PageGame {
    SeededRandom random;
    WebGame game;

    explicit PageGame(std::uint64_t seed) : random(seed), game(random) {}
};

PageGame* g_page = nullptr;

WebGame& game() { return g_page->game; }
LiveGame& live() { return g_page->game.live(); }

bool below(int value, std::size_t count) {
    return value >= 0 && static_cast<std::size_t>(value) < count;
}

bool below(int value, int count) { return value >= 0 && value < count; }

}  // namespace

WebGame& start_page() {
    // The pictures and the font are asked for first, and the window measured
    // before the page holds anything that would have to be laid out to
    // measure it.
    fetch_pictures_and_font();
    const Viewport viewport = current_viewport();
    prepare_page();
    g_page = new PageGame(seed_asked_for().value_or(clock_seed()));
    game().start(viewport);
    watch_window();
    return game();
}

}  // namespace cirrovane::web

using namespace cirrovane;
using namespace cirrovane::web;

extern "C" {

EMSCRIPTEN_KEEPALIVE void cirrovane_control_pressed(int widget) {
    if (below(widget, kWidgets)) live().press(static_cast<Widget>(widget));
}

EMSCRIPTEN_KEEPALIVE void cirrovane_battle_pointer(int event, int kind, double x, double y) {
    if (!below(event, kPointerEvents) || !below(kind, kPointerKinds)) return;
    live().pointer(static_cast<PointerEvent>(event), static_cast<PointerKind>(kind),
                   {static_cast<float>(x), static_cast<float>(y)});
}

// A key as the keyboard sends it: `repeated` while it is held down.
EMSCRIPTEN_KEEPALIVE void cirrovane_control_key(int widget, int repeated) {
    if (below(widget, kWidgets)) live().press_key(static_cast<Widget>(widget), repeated != 0);
}

EMSCRIPTEN_KEEPALIVE void cirrovane_battle_key(int key, int shift, int repeated) {
    if (below(key, kBattleKeys))
        live().battle_key(static_cast<BattleKey>(key), shift != 0, repeated != 0);
}

EMSCRIPTEN_KEEPALIVE void cirrovane_battle_focus(int focused) {
    game().page().battle().set_focused(focused != 0);
}

EMSCRIPTEN_KEEPALIVE void cirrovane_menu_item(int item) {
    if (below(item, kMenuItems)) live().choose(static_cast<MenuItem>(item));
}

// A key pressed with Ctrl (⌘ on a Mac), as the character it types: true when
// the game uses it, and the browser's own meaning is held back, repeats and
// all.
EMSCRIPTEN_KEEPALIVE int cirrovane_shortcut(int key, int repeated) {
    if (key <= 0 || key > 0x7f) return 0;
    const std::optional<MenuItem> item = item_for_key(static_cast<char>(key));
    if (!item) return 0;
    live().menu_key(*item, repeated != 0);
    return 1;
}

EMSCRIPTEN_KEEPALIVE void cirrovane_answer(int yes) { live().answer(yes != 0); }

EMSCRIPTEN_KEEPALIVE void cirrovane_answer_key(int yes, int repeated) {
    live().answer_key(yes != 0, repeated != 0);
}

EMSCRIPTEN_KEEPALIVE void cirrovane_file_picked(const char* bytes, int length, int read) {
    SaveFileText file;
    if (read == 0 || bytes == nullptr || length < 0)
        file.problem = FileProblem::Unreadable;
    else
        file.bytes.assign(bytes, static_cast<std::size_t>(length));
    game().import_save(std::move(file));
}

EMSCRIPTEN_KEEPALIVE void cirrovane_resized() { game().fit(current_viewport()); }

EMSCRIPTEN_KEEPALIVE void cirrovane_hidden(int hidden) { live().set_hidden(hidden != 0); }

// Once the battle area is first drawn, the service worker is asked to keep
// every file, so that the page opens without the network after this visit:
// fetching them all again does not slow the first start.
EMSCRIPTEN_KEEPALIVE void cirrovane_ready() {
    game().page().battle().set_ready();
    mark_first_battle_paint();
    watch_site_updates();
    // Once the page shows, the keys start where play starts.
    game().page().keys_to_battle_if_lost();
}

EMSCRIPTEN_KEEPALIVE void cirrovane_new_version() { game().new_version_ready(); }

}  // extern "C"
