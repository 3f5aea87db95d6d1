#pragma once

#include "state/game_state.h"
#include "state/random_source.h"

namespace cirrovane {

// A game as the program starts it: stage 1 at the normal animation speed.
void start_game(GameState& state, RandomSource& random);
// Stage 1 with the player's starting ship and stock, waiting for a move order.
// An armed booster and the chosen shell kind stay as they were.
void new_game(GameState& state, RandomSource& random);
// The player's starting ship, stock and fixed prices.
void give_player_defaults(GameState& state);
// Places the player and generates and places the fleet of the current stage.
void setup_stage(GameState& state, RandomSource& random);
// The refit screen opens on a freshly placed fleet of the current stage, as
// after a stage clear or a load.
void open_refit(GameState& state, RandomSource& random);

// One row of the enemy type table.
struct EnemyType {
    Hull hull;
    whole bounty, speed, range, power, durability, guns, fuel;
    whole width, height;
};

// Types 1 to 5; a roll beyond 5 gives the strongest type.
const EnemyType& enemy_type(int roll);

}  // namespace cirrovane
