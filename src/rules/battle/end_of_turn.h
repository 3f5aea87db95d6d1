#pragma once

#include "battle/timeline.h"
#include "state/game_state.h"
#include "state/random_source.h"

namespace cirrovane {

// Judges the turn: a loss, the battle going on, or a stage clear with its
// results, after which the refit screen opens on the next fleet.
void end_of_turn(GameState& state, RandomSource& random, Timeline& timeline);

}  // namespace cirrovane
