#pragma once

#include "battle/timeline.h"
#include "state/game_state.h"
#include "state/random_source.h"

namespace cirrovane {

// Every afloat ship fires one shell per gun; the shells fly, a frame at a
// time, until none is left in flight. Then the turn is counted and judged.
void fire_volley(GameState& state, RandomSource& random, Timeline& timeline);

// Live shells of the ships in play still inside the flight bounds.
int shells_in_flight(const GameState& state);

}  // namespace cirrovane
