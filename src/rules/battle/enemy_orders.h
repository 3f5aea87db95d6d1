#pragma once

#include "state/game_state.h"
#include "state/random_source.h"

namespace cirrovane {

// Every slot with fuel left burns one unit, in play or not.
void burn_fuel(GameState& state);
// Afloat enemies steer towards the player with up to a radian of deviation.
void enemy_move(GameState& state, RandomSource& random);
// Enemies aim at the player, leading for the fall of their shells.
void enemy_aim(GameState& state, RandomSource& random);

}  // namespace cirrovane
