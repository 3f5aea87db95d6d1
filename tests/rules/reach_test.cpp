/*
 * Checks angle_to on both axes and in all four quadrants. Also checks reach_destination, which
 * pulls a target back to the player's reach, with fuel and the booster changing that reach.
 */
#include "battle/reach.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle_field.h"

namespace cirrovane::testing {
namespace {

const double kPi = 4 * std::atan(1.0);

TEST(AngleTo, CoversEveryQuadrantAndBothAxes) {
    struct Case {
        // Arguments come dy first, as in atan2; dy 3 with dx -4 gives pi less atan(3/4) = 0.6435.
        float dy, dx;
        double want;
    };
    const Case cases[] = {
        {0, 0, 0},
        {5, 0, kPi / 2},
        {-5, 0, -kPi / 2},
        {0, -5, kPi},
        {0, 5, 0},
        {1, 1, kPi / 4},
        {1, -1, 3 * kPi / 4},
        {-1, -1, -3 * kPi / 4},
        {-1, 1, -kPi / 4},
        {3, -4, kPi - 0.6435011},
        {-3, -4, -kPi + 0.6435011},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(angle_to(c.dy, c.dx), c.want, 1e-6) << "dy " << c.dy << ", dx " << c.dx;
    }
}

TEST(ReachRule, TakesPointsWithinReachAndPullsFartherOnesBack) {
    struct Case {
        const char* name;
        whole fuel;
        bool boost;
        float x, y;
        float want_x, want_y;
    };
    // The player stands at (100, 100) with speed 30.
    const Case cases[] = {
        {"within reach", 30, false, 120, 90, 120, 90},
        {"exactly at reach", 30, false, 118, 124, 118, 124},
        {"farther, level", 30, false, 200, 100, 130, 100},
        {"farther, diagonal", 30, false, 160, 180, 118, 124},
        {"farther, up and left", 30, false, 40, 20, 82, 76},
        {"the last unit of fuel reaches in full", 1, false, 200, 100, 130, 100},
        {"empty tank reaches 6", 0, false, 200, 100, 106, 100},
        {"booster doubles", 30, true, 200, 100, 160, 100},
        {"booster with an empty tank", 0, true, 100, 0, 100, 88},
    };
    for (const Case& c : cases) {
        GameState state;
        put_ship(state, kPlayer, 100, 100);
        player(state).speed = 30;
        player(state).fuel = c.fuel;
        state.booster_armed = c.boost;
        // The diagonal case goes 60 right and 80 down, a distance of 100, and scaled to 30 gives
        // (118, 124). The booster doubles 30 to 60, and with an empty tank the reach of 6 doubles
        // to 12, landing at (100, 88).
        const Point p = reach_destination(state, c.x, c.y);
        EXPECT_NEAR(p.x, c.want_x, 1e-3) << c.name;
        EXPECT_NEAR(p.y, c.want_y, 1e-3) << c.name;
    }
}

}  // namespace
}  // namespace cirrovane::testing
