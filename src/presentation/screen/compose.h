#pragma once

#include "screen/screen_model.h"
#include "screen/ui_state.h"

namespace cirrovane {

// The window as it is laid out, before a game is shown in it.
ScreenModel initial_screen();

// The window as it shows `state` (the game as the panel should show it) with
// what the player is doing. `out` keeps its memory from frame to frame.
void compose_screen(const GameState& state, const UiState& ui, ScreenModel& out);

// Where the keys go when the control that has them is hidden (the battle
// area as a stage is cleared, 決定 once it has bought): on to the next control
// in the window's order that shows and takes keys, round to the first, as a
// window moves them on. A front end asks once the whole window shows
// `screen`, so that a panel shown in place of another is there to take them.
Widget keys_after(const ScreenModel& screen, Widget hidden);

// What a screen reader says of the battle area: a line for the order the
// panel gives, one for the labels of the ships in sight, then the board's.
std::string describe_battle(const ScreenModel& screen);

}  // namespace cirrovane
