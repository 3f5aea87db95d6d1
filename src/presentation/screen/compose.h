#pragma once

#include "screen/screen_model.h"
#include "screen/ui_state.h"

namespace cirrovane {

// The window as it is laid out, before a game is shown in it.
ScreenModel initial_screen();

// The window as it shows `state` (the game as the panel should show it) with
// what the player is doing. `out` keeps its memory from frame to frame.
void compose_screen(const GameState& state, const UiState& ui, ScreenModel& out);

// What a screen reader says of the battle area: a line for the order the
// panel gives, one for the labels of the ships in sight, then the board's.
std::string describe_battle(const ScreenModel& screen);

}  // namespace cirrovane
