/*
 * Geometry for moves and aims. angle_to builds a full-circle angle from portable_atan, and
 * reach_destination clips a move order to move_reach along that angle.
 */
#include "battle/reach.h"

#include "state/portable_math.h"

namespace cirrovane {

namespace {

double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

float angle_to(float dy, float dx) {
    if (dx == 0) return dy == 0 ? 0.0f : static_cast<float>(sign(dy) * kPi / 2);
    const double slope = portable_atan(static_cast<double>(dy) / dx);
    if (dx > 0) return static_cast<float>(slope);
    // When dx < 0, the atan result shifts by pi in the direction of dy's sign. For example, dy 1
    // and dx −1 give pi − pi/4 = 3pi/4.
    return dy == 0 ? static_cast<float>(kPi) : static_cast<float>(sign(dy) * kPi + slope);
}

double move_reach(const GameState& state) {
    const Ship& ship = player(state);
    double factor = ship.fuel > 0 ? 1 : kEmptyTankShare;
    if (state.booster_armed) factor *= kBoosterFactor;
    return ship.speed * factor;
}

Point reach_destination(const GameState& state, float x, float y) {
    const Ship& ship = player(state);
    const double reach = move_reach(state);
    const float a = angle_to(y - ship.y, x - ship.x);
    const double dist =
        portable_hypot(static_cast<double>(x) - ship.x, static_cast<double>(y) - ship.y);
    // Within reach, the target point is returned unchanged. Beyond it, for example with reach 30
    // toward a point 60 to the right, the ship stops 30 to the right.
    if (dist <= reach) return {x, y};
    return {static_cast<float>(ship.x + reach * static_cast<float>(portable_cos(a))),
            static_cast<float>(ship.y + reach * static_cast<float>(portable_sin(a)))};
}

}  // namespace cirrovane
