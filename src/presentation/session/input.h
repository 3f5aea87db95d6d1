#pragma once

#include <variant>

#include "battle/reach.h"
#include "state/game_state.h"

namespace cirrovane {

// What the player can do, whichever way it arrives: the mouse, a key, a
// button, a menu item or assistive technology.
struct BattleClick {
    Point at;  // battle-area pixels
};
struct PointerMoved {
    Point at;
};
struct Buy {
    RefitItem item;  // offers it; ConfirmPurchase buys it
};
struct ConfirmPurchase {};
struct NextStage {};
struct SaveGame {};
struct LoadGame {};
struct StartOver {};
struct QuitGame {};
struct ChooseSpeed {
    AnimationSpeed speed;
};
struct UseRepairKit {};
struct UseBooster {};
struct ChooseShell {
    ShellKind kind;
};
// The keyboard's way to point: the arrow keys move a cursor over the battle
// area, and Enter or Space gives the order where it stands.
struct MoveCursor {
    int dx = 0, dy = 0;  // battle-area pixels
};
struct OrderAtCursor {};
// The answer to the box on screen: はい or OK (yes), いいえ or closing it (no).
// With no box up it does nothing.
struct Answer {
    bool yes = true;
};

// A finger aims with a sight held above it, where the player can see it: the
// sight shows and the preview follows it while the finger is down; lifted on
// the battle area, the order is given where the sight stands; lifted
// elsewhere, or taken away by the system, nothing is ordered and the preview
// goes back to where it was before the finger came down.
struct Sight {
    Point at;  // battle-area pixels, the sight's own
};
struct SightLifted {
    Point at;
};
struct SightWithdrawn {};

using Input =
    std::variant<BattleClick, PointerMoved, Buy, ConfirmPurchase, NextStage, SaveGame, LoadGame,
                 StartOver, QuitGame, ChooseSpeed, UseRepairKit, UseBooster, ChooseShell,
                 MoveCursor, OrderAtCursor, Answer, Sight, SightLifted, SightWithdrawn>;

}  // namespace cirrovane
