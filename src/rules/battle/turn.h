#pragma once

#include "battle/reach.h"
#include "battle/timeline.h"
#include "state/game_state.h"
#include "state/random_source.h"

namespace cirrovane {

// The firing order towards `at` and the whole turn after it: fuel, the
// enemies' orders, the glide, the volley and its hits, the judgement. It is
// worked out at once: the game is in its final state when this returns, and
// `timeline` (emptied first) holds every frame on the way. Only in the attack
// phase; returns whether a turn was played.
bool play_turn(GameState& state, RandomSource& random, Point at, Timeline& timeline);

}  // namespace cirrovane
