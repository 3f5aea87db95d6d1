/*
 * Plays one turn from the firing click: it aims the player, then runs fuel, enemy orders, glide
 * and volley in that fixed order, and reopens the move phase.
 */
#include "battle/turn.h"

#include "battle/enemy_orders.h"
#include "battle/movement.h"
#include "battle/volley.h"

namespace cirrovane {

bool play_turn(GameState& state, RandomSource& random, Point at, Timeline& timeline) {
    if (state.phase != Phase::Attack) return false;
    timeline.clear();
    Ship& ship = player(state);
    // The player fires from where it will be after moving.
    ship.aim = angle_to(at.y - ship.dest_y, at.x - ship.dest_x);
    state.phase = Phase::Wait;
    burn_fuel(state);
    enemy_move(state, random);
    enemy_aim(state, random);
    glide(state, timeline);
    fire_volley(state, random, timeline);
    // A GameOver set by the steps above stays; any other phase returns to Move.
    if (state.phase != Phase::GameOver) state.phase = Phase::Move;
    return true;
}

}  // namespace cirrovane
