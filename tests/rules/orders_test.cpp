#include <gtest/gtest.h>

#include <cmath>

#include "battle/orders.h"
#include "battle/reach.h"
#include "battle_field.h"

namespace cirrovane::testing {
namespace {

const double kPi = 4 * std::atan(1.0);

TEST(AngleTo, CoversEveryQuadrantAndBothAxes) {
    struct Case {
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
        const Point p = reach_destination(state, c.x, c.y);
        EXPECT_NEAR(p.x, c.want_x, 1e-3) << c.name;
        EXPECT_NEAR(p.y, c.want_y, 1e-3) << c.name;
    }
}

TEST(MoveOrder, SetsTheDestinationByReachSpendsTheBoosterAndWaitsForTheAim) {
    GameState state = started_game(7);
    put_ship(state, kPlayer, 200, 100);
    state.booster_armed = true;  // this order reaches 60 instead of 30
    const GameState before = state;

    ASSERT_TRUE(give_move_order(state, {390, 100}));
    EXPECT_FLOAT_EQ(player(state).dest_x, 260);
    EXPECT_FLOAT_EQ(player(state).dest_y, 100);
    EXPECT_FALSE(state.booster_armed);
    EXPECT_EQ(state.phase, Phase::Attack);
    // The ship has not moved, and nothing else changed.
    GameState only_the_order = before;
    player(only_the_order).dest_x = 260;
    player(only_the_order).dest_y = 100;
    only_the_order.booster_armed = false;
    only_the_order.phase = Phase::Attack;
    EXPECT_EQ(state, only_the_order);
}

TEST(MoveOrder, IsTakenOnlyWhileTheGameWaitsForOne) {
    for (Phase phase : {Phase::Attack, Phase::Wait, Phase::GameOver}) {
        GameState state = started_game();
        state.phase = phase;
        state.booster_armed = true;
        const GameState before = state;
        EXPECT_FALSE(give_move_order(state, {120, 80})) << static_cast<int>(phase);
        EXPECT_EQ(state, before) << static_cast<int>(phase);
    }
}

}  // namespace
}  // namespace cirrovane::testing
