/*
 * Records the move animation and then commits positions. For each of the 20 steps it adds one
 * Gliding entry per afloat ship, with its destination and step number, and pauses one frame.
 */
#include "battle/movement.h"

namespace cirrovane {

void glide(GameState& state, Timeline& timeline) {
    for (int step = 1; step <= kGlideSteps; ++step) {
        for (int s = 0; s <= state.enemy_count; ++s) {
            const Ship& ship = state.ships[static_cast<std::size_t>(s)];
            if (!ship.afloat()) continue;
            timeline.add({.what = Happening::Gliding,
                          .ship = static_cast<std::int8_t>(s),
                          .amount = static_cast<whole>(step),
                          .x = ship.dest_x,
                          .y = ship.dest_y});
        }
        timeline.pause(state.frame_ms);
    }
    for (Ship& ship : ships_in_play(state)) {
        ship.y = ship.dest_y;
        ship.x = ship.dest_x;
    }
}

}  // namespace cirrovane
