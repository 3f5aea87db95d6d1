/*
 * Computes headings in radians from a vertical and horizontal offset, and uses them to cut the
 * player's move short at the distance the ship can travel this turn.
 */
#include "battle/angle.h"

#include <cmath>

namespace cirrovane {

namespace {

const double kPi = 4 * std::atan(1.0);

double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

float angle_to(float dy, float dx) {
    if (dx == 0) return dy == 0 ? 0.0f : static_cast<float>(sign(dy) * kPi / 2);
    const double slope = std::atan(static_cast<double>(dy) / dx);
    if (dx > 0) return static_cast<float>(slope);
    // For dx < 0 the atan result is shifted by pi towards the sign of dy: dy = 1, dx = -1 gives pi
    // - pi/4 = 3pi/4.
    return dy == 0 ? static_cast<float>(kPi) : static_cast<float>(sign(dy) * kPi + slope);
}

Point reach_destination(const GameState& st, float x, float y) {
    // Without fuel the reach drops to a fifth and boost doubles it: speed 50, no fuel, boost on
    // gives 20 pixels.
    double factor = st.fuel[0] > 0 ? 1 : 0.2;
    if (st.boost_on) factor *= 2;
    const double reach = st.spd[0] * factor;
    const float a = angle_to(y - st.ship_y[0], x - st.ship_x[0]);
    const double dist =
        std::hypot(static_cast<double>(x) - st.ship_x[0], static_cast<double>(y) - st.ship_y[0]);
    if (dist <= reach) return {x, y};
    return {static_cast<float>(st.ship_x[0] + reach * std::cos(a)),
            static_cast<float>(st.ship_y[0] + reach * std::sin(a))};
}

}  // namespace cirrovane
