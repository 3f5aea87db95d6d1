/*
 * Gives each enemy its orders for the turn from the player's position: a destination kept inside
 * the sky bounds and a gun heading, each jittered by random draws taken in slot order.
 */
#include "battle/enemy_orders.h"

#include <algorithm>
#include <cmath>

#include "battle/angle.h"

namespace cirrovane {

void burn_fuel(GameState& st) {
    for (int s = 0; s < kShipSlots; ++s) {
        if (st.fuel[s] > 0) st.fuel[s] = static_cast<whole>(st.fuel[s] - 1);
    }
}

void enemy_move(Form1& form) {
    GameState& st = form.st;
    for (int i = 1; i <= st.enemy_count; ++i) {
        if (st.sunk(i)) continue;
        const float r1 = form.sys.random();
        // The jitter 2 * r1 - 1 spans -1 to just under 1 radian; each afloat enemy takes three
        // draws, in this order.
        const float a = static_cast<float>(
            angle_to(st.ship_y[0] - st.ship_y[i], st.ship_x[0] - st.ship_x[i]) + 2.0 * r1 - 1);
        // Reach falls to a fifth without fuel, as for the player, and each axis is scaled by the
        // square root of its own draw.
        const double reach = st.spd[i] * (st.fuel[i] <= 0 ? 0.2 : 1.0);
        const double x = st.ship_x[i] + std::cos(a) * reach * std::sqrt(form.sys.random());
        const double y = st.ship_y[i] + std::sin(a) * reach * std::sqrt(form.sys.random());
        st.dest_x[i] = static_cast<float>(std::clamp(x, 20.0, 380.0));
        st.dest_y[i] = static_cast<float>(std::clamp(y, 20.0, 180.0));
    }
}

void enemy_aim(Form1& form) {
    GameState& st = form.st;
    for (int i = 1; i <= st.enemy_count; ++i) {
        if (st.hp[i] <= 0) continue;
        const float r = form.sys.random();
        const float dx = st.ship_x[0] - st.ship_x[i];
        // Raises the aim point by 0.3 pixel for each pixel of horizontal distance, smaller y being
        // higher.
        const float dy = static_cast<float>(st.ship_y[0] - st.ship_y[i] - std::fabs(dx) * 0.3);
        st.aim[i] = static_cast<float>(angle_to(dy, dx) + 2.0 * r - 1);
    }
}

}  // namespace cirrovane
