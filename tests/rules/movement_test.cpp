#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/movement.h"
#include "battle_field.h"
#include "frames.h"

namespace cirrovane::testing {
namespace {

TEST(Glide, TwentyFramesOfTheFramePauseBringEachAfloatShipToItsDestination) {
    GameState state = started_game();
    state.frame_ms = 25;
    state.enemy_count = 2;
    put_ship(state, 0, 100, 100);
    ship(state, 0).dest_x = 130;
    ship(state, 0).dest_y = 90;
    put_ship(state, 1, 300, 60);
    ship(state, 1).dest_x = 281;
    ship(state, 1).dest_y = 75;
    put_ship(state, 2, 200, 150);
    sink(state, 2);
    ship(state, 2).dest_x = 210;
    ship(state, 2).dest_y = 140;
    Timeline timeline;
    glide(state, timeline);

    const Frames cut = frames_of(timeline);
    EXPECT_EQ(pauses_of(timeline), std::vector<int>(20, 25));
    EXPECT_TRUE(cut.after.empty());
    for (std::size_t f = 0; f < cut.frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        // Each afloat ship takes one step a frame, towards its destination;
        // the sunk ship is not shown moving.
        const std::vector<Event>& events = cut.frames[f].events;
        ASSERT_EQ(events.size(), 2u);
        for (int s = 0; s <= 1; ++s) {
            const Event& e = events[static_cast<std::size_t>(s)];
            EXPECT_EQ(e.what, Happening::Gliding);
            EXPECT_EQ(e.ship, s);
            EXPECT_EQ(e.amount, static_cast<whole>(f + 1));
            EXPECT_EQ(e.x, ship(state, s).dest_x);
            EXPECT_EQ(e.y, ship(state, s).dest_y);
        }
    }
    // When the glide is over every ship in play, the sunk one too, stands at
    // its destination.
    const float want[][2] = {{130, 90}, {281, 75}, {210, 140}};
    for (int s = 0; s <= 2; ++s) {
        EXPECT_EQ(ship(state, s).x, want[s][0]) << "slot " << s;
        EXPECT_EQ(ship(state, s).y, want[s][1]) << "slot " << s;
    }
}

}  // namespace
}  // namespace cirrovane::testing
