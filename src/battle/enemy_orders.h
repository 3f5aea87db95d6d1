#pragma once

#include "runtime/form1.h"

namespace cirrovane {

// Every slot with fuel left burns one unit, in use or not.
void burn_fuel(GameState& st);
// Afloat enemies steer towards the player with up to a radian of deviation.
void enemy_move(Form1& form);
// Enemies aim at the player, leading for the fall of their shells.
void enemy_aim(Form1& form);

}  // namespace cirrovane
