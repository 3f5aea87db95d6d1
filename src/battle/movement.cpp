/*
 * Moves every afloat ship from its current centre to its destination in 20 equal steps, with its
 * number label following, and pauses `wait_ms` after each frame. Afterwards every slot's stored
 * centre becomes its destination.
 */
#include "battle/movement.h"

namespace cirrovane {

namespace {

constexpr int kFrames = 20;

}  // namespace

void animate_moves(Form1& form) {
    GameState& st = form.st;
    for (int f = 1; f <= kFrames; ++f) {
        // t runs from 1/20 to 1, so the last frame lands exactly on the destination.
        const double t = static_cast<double>(f) / kFrames;
        for (int s = 0; s <= st.enemy_count; ++s) {
            if (st.sunk(s)) continue;
            Image& ship = form.ui.ship(s);
            // `ship_x`/`ship_y` is the centre, so half the size is taken off to get the top-left
            // corner.
            ship.top = static_cast<float>(st.ship_y[s] - st.ship_h[s] / 2.0 +
                                          t * (st.dest_y[s] - st.ship_y[s]));
            ship.left = static_cast<float>(st.ship_x[s] - st.ship_w[s] / 2.0 +
                                           t * (st.dest_x[s] - st.ship_x[s]));
            Label& no = form.ui.shipno2(s);
            no.top = ship.top;
            no.left = ship.left + st.ship_w[s] + 5;
        }
        pause_ms(form, st.wait_ms);
    }
    // Sunk ships follow their last destination too, unseen.
    for (int s = 0; s <= st.enemy_count; ++s) {
        st.ship_y[s] = st.dest_y[s];
        st.ship_x[s] = st.dest_x[s];
    }
}

}  // namespace cirrovane
