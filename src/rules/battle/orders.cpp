/*
 * Takes a move order only in the move phase, storing the reach-limited destination and moving on
 * to the attack phase.
 */
#include "battle/orders.h"

namespace cirrovane {

bool give_move_order(GameState& state, Point at) {
    if (state.phase != Phase::Move) return false;
    const Point dest = reach_destination(state, at.x, at.y);
    player(state).dest_x = dest.x;
    player(state).dest_y = dest.y;
    state.booster_armed = false;
    state.phase = Phase::Attack;
    return true;
}

}  // namespace cirrovane
