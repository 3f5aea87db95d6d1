#pragma once

#include "runtime/form1.h"

namespace cirrovane {

// A new game at stage 1, shown in "move".
void new_game(Form1& form);
// The player's starting values.
void player_defaults(GameState& st);
// Places the player and generates the fleet of the current stage.
void setup_stage(Form1& form);
// A random centre for ship slot s, x drawn first.
void random_position(Form1& form, int s);

// One row of the enemy type table.
struct EnemyType {
    whole pnt, spd, rng, pow, hp, gun, fuel;
    const char* picture_file;
    whole w, h;
};

// Types 1 to 5; a roll beyond 5 takes the strongest type.
const EnemyType& enemy_type(int type);

}  // namespace cirrovane
