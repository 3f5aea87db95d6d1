#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "test_session.h"

namespace cirrovane::testing {
namespace {

// A stage-1 game with the player at (200, 100), the enemies out of the way.
SaveRecord ship_of_speed(whole speed) {
    return {1, 100, 30, speed, 160, 1, 30, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0};
}

class Preview : public ::testing::Test {
  protected:
    TestSession game;

    void set_out(whole speed) {
        game.start();
        game.set_out(ship_of_speed(speed), stage_one_fleet(200, 100, 300, 60, 320, 140));
    }
    const PreviewLine& line() { return game.screen().battle.preview; }
    const Sprite& ghost() { return game.screen().battle.ghost; }
};

TEST_F(Preview, TheMoveLineIsBlueAndTheGhostKeepsTenPixelsInside) {
    set_out(300);  // everything is within reach
    game.play(PointerMoved{{3, 199}});
    EXPECT_EQ(line(), (PreviewLine{200, 100, 10, 190, Tint::Blue}));
    EXPECT_TRUE(ghost().shown);
    EXPECT_EQ(ghost().left, 2);
    EXPECT_EQ(ghost().top, 182);
    EXPECT_EQ(ghost().width, 16);
    EXPECT_EQ(ghost().picture, Picture::Ghost);
}

// Every bound of what the player sees while choosing a move, on every side
// and at every corner, reached by the mouse and by the keys: the move line and
// its ghost keep 10 pixels inside the battle area (the ghost's 16 pixels
// then lie wholly inside), and the cursor keeps to the area's own pixels.
// The ship at (200, 100) reaches all of it.
TEST(PreviewBounds, TheMoveLineTheGhostAndTheCursorStopAtEveryEdgeAndCorner) {
    constexpr float kFar = 1e9f, kMax = FLT_MAX, kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* where;
        std::vector<Input> inputs;
        Point line_end, cursor;
    };
    const auto keys = [](int dx, int dy) { return std::vector<Input>(45, MoveCursor{dx, dy}); };
    const Case cases[] = {
        // Just inside each edge, on it, and past it.
        {"left, inside", {PointerMoved{{10.5f, 100}}}, {10.5f, 100}, {10.5f, 100}},
        {"left, within 10", {PointerMoved{{0.5f, 100}}}, {10, 100}, {0.5f, 100}},
        {"left, past", {PointerMoved{{-kFar, 100}}}, {10, 100}, {0, 100}},
        {"right, inside", {PointerMoved{{389.5f, 100}}}, {389.5f, 100}, {389.5f, 100}},
        {"right, within 10", {PointerMoved{{399.5f, 100}}}, {390, 100}, {399, 100}},
        {"right, past", {PointerMoved{{kFar, 100}}}, {390, 100}, {399, 100}},
        {"top, inside", {PointerMoved{{200, 10.5f}}}, {200, 10.5f}, {200, 10.5f}},
        {"top, within 10", {PointerMoved{{200, 0.5f}}}, {200, 10}, {200, 0.5f}},
        {"top, past", {PointerMoved{{200, -kFar}}}, {200, 10}, {200, 0}},
        {"bottom, inside", {PointerMoved{{200, 189.5f}}}, {200, 189.5f}, {200, 189.5f}},
        {"bottom, within 10", {PointerMoved{{200, 199.5f}}}, {200, 190}, {200, 199}},
        {"bottom, past", {PointerMoved{{200, kFar}}}, {200, 190}, {200, 199}},
        // Each corner, as far as a float goes.
        {"top left", {PointerMoved{{-kMax, -kMax}}}, {10, 10}, {0, 0}},
        {"top right", {PointerMoved{{kMax, -kMax}}}, {390, 10}, {399, 0}},
        {"bottom left", {PointerMoved{{-kInf, kInf}}}, {10, 190}, {0, 199}},
        {"bottom right", {PointerMoved{{kInf, kMax}}}, {390, 190}, {399, 199}},
        // The keys, ten pixels at a press, far past each edge and corner.
        {"keys left", keys(-10, 0), {10, 100}, {0, 100}},
        {"keys right", keys(10, 0), {390, 100}, {399, 100}},
        {"keys up", keys(0, -10), {200, 10}, {200, 0}},
        {"keys down", keys(0, 10), {200, 190}, {200, 199}},
        {"keys up left", keys(-10, -10), {10, 10}, {0, 0}},
        {"keys up right", keys(10, -10), {390, 10}, {399, 0}},
        {"keys down left", keys(-10, 10), {10, 190}, {0, 199}},
        {"keys down right", keys(10, 10), {390, 190}, {399, 199}},
        // A pixel at a time back from an edge: the cursor left the edge.
        {"keys right, one back",
         [&keys] {
             std::vector<Input> in = keys(10, 0);
             in.push_back(MoveCursor{-1, 0});
             return in;
         }(),
         {390, 100},
         {398, 100}},
        {"keys up, one back",
         [&keys] {
             std::vector<Input> in = keys(0, -10);
             in.push_back(MoveCursor{0, 1});
             return in;
         }(),
         {200, 10},
         {200, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TestSession game;
        game.start();
        game.set_out(ship_of_speed(300), stage_one_fleet(200, 100, 300, 60, 320, 140));
        for (const Input& input : c.inputs)
            game.play(input);
        const BattleAreaModel& battle = game.screen().battle;
        EXPECT_EQ(battle.preview, (PreviewLine{200, 100, c.line_end.x, c.line_end.y, Tint::Blue}));
        EXPECT_TRUE(battle.ghost.shown);
        EXPECT_EQ(battle.ghost.left, c.line_end.x - 8);
        EXPECT_EQ(battle.ghost.top, c.line_end.y - 8);
        EXPECT_EQ((Point{battle.cursor.x, battle.cursor.y}), c.cursor);
    }
}

// The aim line is as long whichever way it points, to every edge and corner,
// however far the pointer: a tenth of the range from the destination.
TEST(PreviewBounds, TheAimLineKeepsItsLengthTowardsEveryEdgeAndCorner) {
    constexpr float kFar = 1e9f;
    const struct {
        Point at;
        float dx, dy;  // the way it points
    } cases[] = {
        {{-kFar, 100}, -1, 0},  {{kFar, 100}, 1, 0},      {{200, -kFar}, 0, -1},
        {{200, kFar}, 0, 1},    {{-kFar, -kFar}, -1, -1}, {{kFar, -kFar}, 1, -1},
        {{-kFar, kFar}, -1, 1}, {{kFar, kFar}, 1, 1},     {{0, 0}, -1, -1},
        {{399, 199}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        TestSession game;
        game.start();
        game.set_out(ship_of_speed(30), stage_one_fleet(200, 100, 300, 60, 320, 140));
        game.play(OrderAtCursor{});  // stay where it is
        game.play(PointerMoved{c.at});
        const PreviewLine& line = game.screen().battle.preview;
        EXPECT_EQ(line.tint, Tint::Red);
        const float dx = line.x2 - line.x1, dy = line.y2 - line.y1;
        EXPECT_NEAR(std::hypot(dx, dy), 16, 1e-3);
        const auto way = [](float d) {
            return std::abs(d) < 1e-3f ? 0.0f : std::copysign(1.0f, d);
        };
        EXPECT_EQ(way(dx), c.dx);
        EXPECT_EQ(way(dy), c.dy);
    }
}

TEST_F(Preview, TheMoveLineStopsAtReachAndDoublesWithABooster) {
    set_out(30);
    game.play(PointerMoved{{300, 100}});
    EXPECT_FLOAT_EQ(line().x2, 230);
    game.play(UseBooster{});
    game.play(PointerMoved{{300, 100}});
    EXPECT_FLOAT_EQ(line().x2, 260);
    EXPECT_FLOAT_EQ(line().y2, 100);
}

TEST_F(Preview, TheAimLineIsRedFromTheDestinationATenthOfTheRangeLong) {
    set_out(30);
    game.play(PointerMoved{{220, 90}});
    const Sprite ghost_at_the_order = ghost();
    game.play(BattleClick{{220, 90}});
    EXPECT_EQ(game.screen()[Widget::OrderPrompt].caption, "攻撃指令");
    game.play(PointerMoved{{-500, 90}});  // not bounded in attack
    EXPECT_EQ(line().tint, Tint::Red);
    EXPECT_EQ(line().x1, 220);
    EXPECT_EQ(line().y1, 90);
    EXPECT_NEAR(std::hypot(line().x2 - line().x1, line().y2 - line().y1), 16, 1e-4);
    EXPECT_NEAR(line().x2, 204, 1e-4);
    // The ghost stays where the move order put it.
    EXPECT_EQ(ghost(), ghost_at_the_order);
}

TEST_F(Preview, ThePointerShowsNothingAfterALossOrOnTheRefitScreen) {
    // The flagship sits on the player, who has one point of durability; the
    // enemies hold still.
    game.start();
    SaveRecord frail = ship_of_speed(30);
    frail[SaveLine::Durability] = 1;
    game.set_out(frail, stage_one_fleet(200, 100, 200, 100, 320, 140));
    game.random.script({0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 0.5f});
    game.play(BattleClick{{200, 100}});
    game.play(BattleClick{{300, 100}});
    ASSERT_EQ(game.state().phase, Phase::GameOver);
    const ScreenModel lost = game.screen();
    game.play(PointerMoved{{50, 50}});
    EXPECT_EQ(game.screen(), lost);

    game.host.save_file = format_save(frail);
    game.play(LoadGame{});
    const ScreenModel refit = game.screen();
    game.play(PointerMoved{{50, 50}});
    EXPECT_EQ(game.screen(), refit);
}

}  // namespace
}  // namespace cirrovane::testing
