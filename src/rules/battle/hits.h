#pragma once

#include "battle/timeline.h"
#include "state/game_state.h"
#include "state/random_source.h"

namespace cirrovane {

// Tests every live shell against the ships of the other side: a hit rolls
// damage, knocks the struck ship down, may sink it, and spends the shell.
void resolve_hits(GameState& state, RandomSource& random, Timeline& timeline);

}  // namespace cirrovane
