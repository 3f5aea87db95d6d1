#pragma once

#include "battle/reach.h"
#include "state/game_state.h"

namespace cirrovane {

// The move order: in the move phase the player's destination is set by the
// reach rule, an armed booster is spent on it and the game waits for the
// firing direction. Returns whether the order was taken.
bool give_move_order(GameState& state, Point at);

}  // namespace cirrovane
