// The game's page: made when the WebAssembly is ready, then driven by the
// browser's events alone. Each event the page listens for comes in through
// one of the functions below; nothing here runs on its own.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "game/web_game.h"
#include "probes/page_probe.h"
#include "program/page_setup.h"
#include "session/control_orders.h"
#include "state/random_source.h"

namespace {

using namespace cirrovane;
using namespace cirrovane::web;

// The page's one game, for the whole life of the page.
struct PageGame {
    SeededRandom random;
    WebGame game;

    explicit PageGame(std::uint64_t seed) : random(seed), game(random) {}
};

PageGame* g_page = nullptr;

// A seed from the clock, so that every visit plays a new game.
std::uint64_t clock_seed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

WebGame& game() { return g_page->game; }

// Pointer events on the battle area: what happened, and with what.
enum class PointerEvent : int { Moved, Down, Up, Cancelled };
enum class PointerKind : int { Mouse, Finger };

// Keys on the battle area.
enum class BattleKey : int { Left = 1, Right, Up, Down, Order };
// An arrow key moves the cursor one pixel, ten with Shift.
constexpr int kCursorStep = 1;
constexpr int kCursorLeap = 10;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void cirrovane_control_pressed(int widget) {
    if (widget < 0 || widget >= static_cast<int>(kWidgets)) return;
    if (const std::optional<Input> order = order_of(static_cast<Widget>(widget)))
        game().submit(*order);
}

// A mouse previews as it moves and orders where it is pressed; a finger
// previews while it is down and orders where it is lifted.
EMSCRIPTEN_KEEPALIVE void cirrovane_battle_pointer(int event, int kind, double x, double y) {
    const Point at{static_cast<float>(x), static_cast<float>(y)};
    const auto what = static_cast<PointerEvent>(event);
    if (static_cast<PointerKind>(kind) == PointerKind::Mouse) {
        if (what == PointerEvent::Moved) game().submit(PointerMoved{at});
        if (what == PointerEvent::Down) game().submit(BattleClick{at});
        return;
    }
    if (what == PointerEvent::Down || what == PointerEvent::Moved) game().submit(PointerMoved{at});
    if (what == PointerEvent::Up) game().submit(BattleClick{at});
}

EMSCRIPTEN_KEEPALIVE int cirrovane_battle_key(int key, int shift) {
    const int step = shift ? kCursorLeap : kCursorStep;
    switch (static_cast<BattleKey>(key)) {
        case BattleKey::Left:
            game().submit(MoveCursor{-step, 0});
            return 1;
        case BattleKey::Right:
            game().submit(MoveCursor{step, 0});
            return 1;
        case BattleKey::Up:
            game().submit(MoveCursor{0, -step});
            return 1;
        case BattleKey::Down:
            game().submit(MoveCursor{0, step});
            return 1;
        case BattleKey::Order:
            game().submit(OrderAtCursor{});
            return 1;
    }
    return 0;
}

EMSCRIPTEN_KEEPALIVE void cirrovane_battle_focus(int focused) {
    game().page().battle().set_focused(focused != 0);
}

EMSCRIPTEN_KEEPALIVE void cirrovane_menu_item(int item) { game().page().menus().choose(item); }

EMSCRIPTEN_KEEPALIVE int cirrovane_shortcut(int key) {
    return game().page().menus().shortcut(key) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void cirrovane_answer(int yes) { game().submit(Answer{yes != 0}); }

EMSCRIPTEN_KEEPALIVE void cirrovane_file_picked(const char* bytes, int length, int read) {
    SaveFileText file;
    if (read == 0 || bytes == nullptr || length < 0)
        file.problem = FileProblem::Unreadable;
    else
        file.bytes.assign(bytes, static_cast<std::size_t>(length));
    game().import_save(std::move(file));
}

EMSCRIPTEN_KEEPALIVE void cirrovane_resized() { game().fit(current_viewport()); }

EMSCRIPTEN_KEEPALIVE void cirrovane_hidden(int hidden) { game().set_hidden(hidden != 0); }

EMSCRIPTEN_KEEPALIVE void cirrovane_ready() {
    game().page().battle().set_ready();
    mark_first_battle_paint();
}

}  // extern "C"

int main() {
    // The pictures and the font are asked for first, and the window measured
    // before the page holds anything that would have to be laid out to
    // measure it.
    fetch_pictures_and_font();
    const Viewport viewport = current_viewport();
    prepare_page();
    g_page = new PageGame(seed_asked_for().value_or(clock_seed()));
    watch_probes(game());
    game().fit(viewport);
    game().start();
    watch_window();
    return 0;
}
