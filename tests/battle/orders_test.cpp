/*
 * Checks the enemy-order and movement rules on a GameState built by hand or by a loaded TestGame:
 * angle_to in every direction, the reach limit on a destination, fuel burn each turn, the enemy
 * move and aim draws, and the strongest-type branch of stage setup. Draws come from g.script, and
 * the draws_taken counter shows how many each step uses, so each script must match that count and
 * order exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "battle/angle.h"
#include "battle/enemy_orders.h"
#include "battle/stage_setup.h"
#include "battle_field.h"

namespace cirrovane::testing {
namespace {

const double kPi = 4 * std::atan(1.0);

TEST(AngleTo, CoversEveryQuadrantAndBothAxes) {
    struct Case {
        float dy, dx;
        double want;
    };
    // Arguments go dy first, as with atan2, and the origin gives 0; the 3-4-5 cases test the
    // quadrants off the axes, where atan(3/4) ≈ 0.6435011.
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

// From (100, 100), the point (118, 124) lies 18 across and 24 down, exactly 30 away; (160, 180) is
// 100 away and is pulled back along the same line to (118, 124). An empty tank reaches 30 / 5 = 6,
// the booster doubles reach to 60, and the two together reach 12.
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
        GameState st;
        put_ship(st, 0, 100, 100);
        st.spd[0] = 30;
        st.fuel[0] = c.fuel;
        st.boost_on = c.boost;
        const Point p = reach_destination(st, c.x, c.y);
        EXPECT_NEAR(p.x, c.want_x, 1e-3) << c.name;
        EXPECT_NEAR(p.y, c.want_y, 1e-3) << c.name;
    }
}

TEST(BurnFuel, BurnsEverySlotDownToZeroAndNoFurther) {
    GameState st;
    st.enemy_count = 2;  // slots above it burn as well
    st.fuel = {5, 1, 0, 7, 1, 0};
    sink(st, 1);
    // Slot 1 is sunk and slots 3 to 5 lie above enemy_count, yet each still loses one unit; slots
    // already at 0 stay at 0 and never go negative.
    burn_fuel(st);
    EXPECT_EQ(st.fuel, (std::array<whole, kShipSlots>{4, 0, 0, 6, 0, 0}));
    burn_fuel(st);
    EXPECT_EQ(st.fuel, (std::array<whole, kShipSlots>{3, 0, 0, 5, 0, 0}));
}

// Enemy slots 1 and 3 afloat, 2 sunk, the player at (300, 100).
void enemy_field(GameState& st) {
    st.enemy_count = 3;
    for (int s = 0; s <= 3; ++s) {
        st.hp[s] = 50;
        st.dmg[s] = 0;
        st.spd[s] = 40;
        st.fuel[s] = 5;
        // The -99 preset shows which slots were written: a slot that draws nothing keeps it in
        // dest and aim.
        st.dest_x[s] = st.dest_y[s] = st.aim[s] = -99;
    }
    st.ship_x[0] = 300;
    st.ship_y[0] = 100;
    st.ship_x[1] = 200;
    st.ship_y[1] = 100;
    st.ship_x[2] = 150;
    st.ship_y[2] = 60;
    sink(st, 2);
    st.ship_x[3] = 300;
    st.ship_y[3] = 50;
}

TEST(EnemyMove, DrawsDeviationThenXThenYForEachAfloatEnemyOnly) {
    TestGame g;
    g.load();
    enemy_field(g.st());
    g.st().fuel[1] = 1;  // the last unit still moves at full speed
    g.st().fuel[3] = 0;  // an empty tank moves a fifth as far
    const int before = g.sys.draws_taken;
    g.script({0.75f, 0.25f, 0.81f, 0.5f, 0.64f, 0.25f});
    enemy_move(g.form);

    EXPECT_EQ(g.sys.draws_taken - before, 6);
    const GameState& st = g.st();
    // Slot 1 heads for the player (angle 0) turned by 2 × 0.75 − 1 = 0.5 radian.
    EXPECT_NEAR(st.dest_x[1], 200 + std::cos(0.5) * 40 * 0.5, 1e-3);
    EXPECT_NEAR(st.dest_y[1], 100 + std::sin(0.5) * 40 * 0.9, 1e-3);
    EXPECT_EQ(st.dest_x[2], -99);
    EXPECT_EQ(st.dest_y[2], -99);
    // Slot 3 stands straight above the player: it moves down by 8 × √0.25.
    EXPECT_NEAR(st.dest_x[3], 300, 1e-3);
    EXPECT_NEAR(st.dest_y[3], 54, 1e-3);
}

TEST(EnemyMove, DestinationStaysInsideTheBoxForAnySpeed) {
    const float corners[][2] = {{20, 20}, {380, 20}, {20, 180}, {380, 180}, {200, 100}};
    const float rolls[] = {0, 0.5f, 0.999f};
    // Speeds run from 0 to kWholeMax, and the player sits at the point mirrored through (200,
    // 100); however far the move, the destination must land in 20..380 by 20..180.
    for (whole spd : {whole{0}, whole{30}, whole{1000}, kWholeMax}) {
        for (const auto& at : corners) {
            for (float r : rolls) {
                TestGame g;
                g.load();
                GameState& st = g.st();
                st.enemy_count = 1;
                put_ship(st, 0, 400 - at[0], 200 - at[1]);
                put_ship(st, 1, at[0], at[1]);
                st.spd[1] = spd;
                g.script({r, 0.999f, 0.999f});
                enemy_move(g.form);
                const std::string where = "speed " + std::to_string(spd) + " from (" +
                                          std::to_string(at[0]) + ", " + std::to_string(at[1]) +
                                          "), roll " + std::to_string(r);
                EXPECT_GE(st.dest_x[1], 20) << where;
                EXPECT_LE(st.dest_x[1], 380) << where;
                EXPECT_GE(st.dest_y[1], 20) << where;
                EXPECT_LE(st.dest_y[1], 180) << where;
            }
        }
    }
}

TEST(EnemyAim, DrawsForEverySlotWithDurabilitySunkOrNot) {
    TestGame g;
    g.load();
    GameState& st = g.st();
    enemy_field(st);
    st.ship_x[2] = 400;
    st.ship_y[2] = 100;
    st.hp[3] = st.dmg[3] = 0;  // no durability: no draw, no aim
    const int before = g.sys.draws_taken;
    g.script({0.5f, 0.25f});
    enemy_aim(g.form);

    // Slot 2 is sunk but still draws, because only zero durability skips a slot. Slot 1 at (200,
    // 100) sees the player 100 to the right, raised by 0.3 × 100 = 30, with deviation 2 × 0.5 − 1
    // = 0. Slot 2 at (400, 100) sees the player 100 to the left and gets 2 × 0.25 − 1 = −0.5.
    EXPECT_EQ(g.sys.draws_taken - before, 2);
    // Both aim 0.3 pixel up per pixel across: 30 pixels up over 100.
    EXPECT_NEAR(st.aim[1], std::atan(-0.3), 1e-6);
    EXPECT_NEAR(st.aim[2], -kPi + std::atan(0.3) - 0.5, 1e-6);
    EXPECT_EQ(st.aim[3], -99);
}

TEST(StageSetup, ATypeRollAboveFiveGivesTheStrongestType) {
    TestGame g;
    g.load();
    GameState& st = g.st();
    // Slots 3 to 5 as if never used: all zeros would count as sunk.
    for (int s = 3; s <= 5; ++s) {
        st.hp[s] = st.dmg[s] = st.ship_w[s] = st.ship_h[s] = st.gun[s] = st.pnt[s] = 0;
    }
    st.stage = 20;
    g.script({0.5f, 0.5f, 0.99f});  // player position; 0.99 × 20 / 2 + 2 gives 5 enemies
    for (int i = 1; i <= 5; ++i) {
        // Position, a type roll of floor(0.99 × 20 / 3 + 1) = 7, base stats.
        g.script({0.5f, 0.5f, 0.99f, 0, 0, 0, 0});
    }
    setup_stage(g.form);

    // The count roll 0.99 × 20 / 2 + 2 = 11.9 is capped at five, and a type roll of 7 gives the
    // type drawn as ship6.bmp. Base-stat draws of 0 leave its stats without growth.
    ASSERT_EQ(st.enemy_count, 5);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_TRUE(st.afloat(i));
        EXPECT_EQ(st.spd[i], 20);
        EXPECT_EQ(st.rng[i], 160);
        EXPECT_EQ(st.pow[i], 28);
        EXPECT_EQ(st.hp[i], 400);
        EXPECT_EQ(st.gun[i], 4);
        EXPECT_EQ(st.fuel[i], 40);
        EXPECT_EQ(st.pnt[i], 350);
        EXPECT_EQ(st.ship_w[i], 48);
        EXPECT_EQ(st.ship_h[i], 32);
        EXPECT_EQ(g.ui().ship(i).picture, "file:ship6.bmp");
        EXPECT_TRUE(g.ui().ship(i).visible);
    }
}

}  // namespace
}  // namespace cirrovane::testing
