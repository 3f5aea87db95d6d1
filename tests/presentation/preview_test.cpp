#include <gtest/gtest.h>

#include <cmath>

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
