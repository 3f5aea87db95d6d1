/*
 * Tests the pointer-move preview on the battle picture. In move mode it shows a blue line and a
 * ghost ship toward the pointer, stopped at the ship's reach. In attack mode it shows a red line
 * of fixed length. SetUp loads a game and puts the player's ship at (200, 100).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game_fixture.h"
#include "window/preview.h"

namespace cirrovane::testing {
namespace {

struct PreviewTest : ::testing::Test {
    TestGame game;
    void SetUp() override {
        game.load();
        game.st().ship_x[0] = 200;
        game.st().ship_y[0] = 100;
    }
    // Only the position varies; the two zeros fill the handler's other two arguments.
    void move_to(float x, float y) { picture1_mouse_move(game.form, 0, 0, x, y); }
};

TEST_F(PreviewTest, MoveShowsTheBlueLineAndTheGhostTenPixelsInside) {
    game.st().spd[0] = 300;  // everything is within reach
    // The pointer at (3, 199) is pulled ten pixels inside to (10, 190); the ghost's left of 2 and
    // top of 182 put its corner 8 pixels left of and above that point.
    move_to(3, 199);
    const Line& line = game.ui().Line1;
    EXPECT_EQ(line.border_color, kBlue);
    EXPECT_EQ(line.x1, 200);
    EXPECT_EQ(line.y1, 100);
    EXPECT_EQ(line.x2, 10);
    EXPECT_EQ(line.y2, 190);
    EXPECT_TRUE(game.ui().ship2.visible);
    EXPECT_EQ(game.ui().ship2.left, 2);
    EXPECT_EQ(game.ui().ship2.top, 182);
}

TEST_F(PreviewTest, MoveLineStopsAtReachAndDoublesWithABooster) {
    // With Load's speed of 30, the line stops at 200 + 30 = 230; a booster doubles the reach to
    // 260.
    move_to(300, 100);
    EXPECT_FLOAT_EQ(game.ui().Line1.x2, 230);
    game.st().boost_on = true;
    move_to(300, 100);
    EXPECT_FLOAT_EQ(game.ui().Line1.x2, 260);
    EXPECT_FLOAT_EQ(game.ui().Line1.y2, 100);
}

TEST_F(PreviewTest, AttackShowsARedLineATenthOfTheRange) {
    game.st().mode = "attack";
    game.st().dest_x[0] = 220;
    game.st().dest_y[0] = 90;
    // A tenth of Load's range of 160 gives a length of 16, pointing left from (220, 90) to x 204.
    move_to(-500, 90);  // not bounded in attack
    const Line& line = game.ui().Line1;
    EXPECT_EQ(line.border_color, kRed);
    EXPECT_EQ(line.x1, 220);
    EXPECT_EQ(line.y1, 90);
    EXPECT_NEAR(std::hypot(line.x2 - line.x1, line.y2 - line.y1), 16, 1e-4);
    EXPECT_NEAR(line.x2, 204, 1e-4);
}

TEST_F(PreviewTest, DoesNothingWhileWaitingOrLost) {
    for (const char* m : {"wait", "gameover"}) {
        game.st().mode = m;
        // A copy of every control, compared as a whole after the move.
        const Controls before = game.ui();
        move_to(50, 50);
        EXPECT_EQ(game.ui(), before) << m;
    }
}

}  // namespace
}  // namespace cirrovane::testing
