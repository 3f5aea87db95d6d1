#pragma once

#include <variant>

#include "battle/reach.h"
#include "session/host.h"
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
// The kept save written to a file of the player's, where the save is not a
// file the player sees (a browser's).
struct ExportSave {};
// A save file the player picked, as the front end read it (at most one byte
// past kMostSaveBytes), to load once the player says so. The kept save stays
// as it was until the player saves.
struct LoadFile {
    SaveFileText file;
};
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

// Not the player's own: a new version of the game has been fetched, to be
// used from the next start. It waits like any input, so that the player is
// told when the game next waits for them, never in the middle of a turn.
struct NewVersionReady {};

using Input = std::variant<BattleClick, PointerMoved, Buy, ConfirmPurchase, NextStage, SaveGame,
                           LoadGame, StartOver, QuitGame, ChooseSpeed, UseRepairKit, UseBooster,
                           ChooseShell, MoveCursor, OrderAtCursor, Answer, Sight, SightLifted,
                           SightWithdrawn, ExportSave, LoadFile, NewVersionReady>;

}  // namespace cirrovane
