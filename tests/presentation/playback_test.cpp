// A turn as the window plays it back: what each frame shows, and what becomes
// of input that arrives while the turn plays.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "screen/captions.h"
#include "test_session.h"

namespace cirrovane::testing {
namespace {

struct Played {
    std::vector<ScreenModel> frames;
    std::vector<int> pauses;
};

// Records every frame the next plays show.
void record(TestSession& game, Played& played) {
    game.on_frame = [&played](const ScreenModel& screen, int pause) {
        played.frames.push_back(screen);
        played.pauses.push_back(pause);
    };
}

// Each label stands 5 pixels right of its ship's picture, level with it or,
// where ships overlap, a whole number of label heights off, and shows with it.
void expect_labels_beside_ships(const BattleAreaModel& area, const std::string& when) {
    for (int s = 0; s < kShipSlots; ++s) {
        const Sprite& ship = area.ships[static_cast<std::size_t>(s)];
        const PlacedText& label = area.ship_labels[static_cast<std::size_t>(s)];
        EXPECT_EQ(label.shown, ship.shown) << when << ", slot " << s;
        if (!ship.shown) continue;
        EXPECT_FLOAT_EQ(label.left, ship.left + static_cast<float>(ship.width) + 5)
            << when << ", slot " << s;
        const float heights = (label.top - ship.top) / kLabelHeight;
        EXPECT_NEAR(heights, std::round(heights), 1e-4) << when << ", slot " << s;
    }
}

SaveRecord stage_one_ship(whole power) {
    return {1, 100, power, 30, 160, 1, 30, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0};
}

// The enemies hold still (no deviation, no distance) and aim straight at the
// player.
void enemies_hold_still(TestSession& game) {
    game.random.script({0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 0.5f});
}

TEST(NewFleet, EveryShipInPlayStandsAtItsCentreWithItsLabelAndNothingElseShows) {
    TestSession game;
    game.start(stage_one_fleet(175, 149, 329, 50, 77, 89));
    const BattleAreaModel& area = game.screen().battle;
    const struct {
        Picture picture;
        float left, top;
        const char* label;
    } ships[] = {
        {Picture::Player, 167, 141, "▲0(100/30)"},
        {Picture::Cutter, 321, 42, "▲1(90/25)"},
        {Picture::Cutter, 69, 81, "2(90/25)"},
    };
    for (int s = 0; s <= 2; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        const Sprite& ship = area.ships[static_cast<std::size_t>(s)];
        EXPECT_EQ(ship, (Sprite{ships[s].picture, ships[s].left, ships[s].top, 16, 16, true}));
        EXPECT_EQ(area.ship_labels[static_cast<std::size_t>(s)].text, ships[s].label);
    }
    for (int s = 3; s < kShipSlots; ++s)
        EXPECT_FALSE(area.ships[static_cast<std::size_t>(s)].shown) << "slot " << s;
    expect_labels_beside_ships(area, "at the start");
    for (const Sprite& shell : area.shells)
        EXPECT_FALSE(shell.shown);
    EXPECT_FALSE(area.ghost.shown);
    EXPECT_FALSE(area.blast.shown);
    EXPECT_FALSE(area.damage.shown);
    EXPECT_FALSE(area.board.shown);
    // The preview line folds onto the player and draws nothing until the
    // pointer moves.
    EXPECT_EQ(area.preview, (PreviewLine{175, 149, 175, 149, Tint::Black}));
    EXPECT_EQ(game.screen()[Widget::BattleArea].spoken_description,
              "移動指令\n照準 (175, 149)\n▲0(100/30) ▲1(90/25) 2(90/25)");
}

TEST(NewFleet, EachEnemyTypeShowsItsOwnPictureAtItsOwnSize) {
    TestSession game;
    game.start();
    // Stage 15: five enemies of types 4, 1, 3, 2 and 5.
    game.set_out({15, 100, 30, 30, 160, 1, 30, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0},
                 {0.5f, 0.5f, 0.5f,                            // the player at (200, 100)
                  0.0f, 0.0f, 0.7f, 0.0f, 0.0f, 0.0f, 0.0f,    // type 4 at (50, 50)
                  0.1f, 0.9f, 0.1f, 0.0f, 0.0f, 0.0f, 0.0f,    // type 1
                  0.2f, 0.2f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f,    // type 3
                  0.3f, 0.3f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f,    // type 2
                  0.4f, 0.4f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f});  // type 5
    const BattleAreaModel& area = game.screen().battle;
    EXPECT_EQ(area.ships[1], (Sprite{Picture::Cruiser, 34, 38, 32, 24, true}));
    const Picture pictures[] = {Picture::Player,  Picture::Cruiser, Picture::Cutter,
                                Picture::Frigate, Picture::Skiff,   Picture::Dreadnought};
    for (int s = 0; s < kShipSlots; ++s)
        EXPECT_EQ(area.ships[static_cast<std::size_t>(s)].picture, pictures[s]) << "slot " << s;
    expect_labels_beside_ships(area, "at stage 15");
    EXPECT_EQ(picture_of(Hull::None), Picture::Enemy);
}

// The player at (100, 100), with power 200 and a swallow shell chosen, fires
// level at the flagship 30 pixels away and sinks it with one hit of 400.
class ClearingTurn : public ::testing::Test {
  protected:
    TestSession game;
    Played played;
    unsigned fleets_before = 0;

    void SetUp() override {
        game.start();
        game.set_out(stage_one_ship(200), stage_one_fleet(100, 100, 130, 100, 300, 60));
        game.play(ChooseShell{ShellKind::Swallow});
        game.play(BattleClick{{100, 100}});
        fleets_before = game.screen().battle.fleet_placed;
        enemies_hold_still(game);
        game.random.script({0.5f});  // the roll of the hit
        record(game, played);
        game.play(BattleClick{{200, 100}});
        ASSERT_EQ(game.state().screen, Screen::Refit);
        ASSERT_GE(played.frames.size(), 39u);
    }
    const ScreenModel& frame(std::size_t n) { return played.frames[n - 1]; }
    std::string caption(std::size_t n, Widget w) { return frame(n)[w].caption; }
};

TEST_F(ClearingTurn, EachFrameShowsItsStepAndLastsItsPause) {
    const std::size_t last = played.frames.size();
    // 20 frames of glide, 7 of flight, 10 of the flagship's fall at three
    // times the pause, ... and the results for two seconds.
    EXPECT_EQ(std::vector<int>(played.pauses.begin(), played.pauses.begin() + 27),
              std::vector<int>(27, 20));
    EXPECT_EQ(std::vector<int>(played.pauses.begin() + 27, played.pauses.begin() + 37),
              std::vector<int>(10, 60));
    EXPECT_EQ(played.pauses.back(), 2000);

    // The last glide frame has the player at its destination.
    EXPECT_EQ(frame(20).battle.ships[kPlayer], (Sprite{Picture::Player, 92, 92, 16, 16, true}));
    // The shell flies straight, shown where each frame tests it.
    for (std::size_t k = 1; k <= 7; ++k) {
        const Sprite& shell = frame(20 + k).battle.shells[0];
        EXPECT_TRUE(shell.shown) << "flight frame " << k;
        EXPECT_NEAR(shell.left, 97 + 3.2 * static_cast<double>(k - 1), 1e-3)
            << "flight frame " << k;
        EXPECT_EQ(shell.top, 97) << "flight frame " << k;
        EXPECT_EQ(shell.width, 7);
    }
    // The flagship falls 2 pixels a frame under the blast and the figure,
    // which stay where it was struck.
    for (int f = 1; f <= 10; ++f) {
        const BattleAreaModel& area = frame(27 + static_cast<std::size_t>(f)).battle;
        EXPECT_EQ(area.ships[kFlagship].top, 92 + 2 * f) << "fall frame " << f;
        EXPECT_EQ(area.ships[kFlagship].left, 122) << "fall frame " << f;
        EXPECT_EQ(area.blast, (Sprite{Picture::Blast, 122, 84.0f + 2 * f, 16, 16, true}))
            << "fall frame " << f;
        EXPECT_EQ(area.damage, (PlacedText{"400", 122, 92, true})) << "fall frame " << f;
    }
    // Then it is gone, with its label, the blast, the figure and the shell.
    const BattleAreaModel& after_fall = frame(38).battle;
    EXPECT_FALSE(after_fall.shells[0].shown);
    EXPECT_FALSE(after_fall.ships[kFlagship].shown);
    EXPECT_FALSE(after_fall.ship_labels[kFlagship].shown);
    EXPECT_FALSE(after_fall.blast.shown);
    EXPECT_FALSE(after_fall.damage.shown);
    // The results show for the last frame only.
    for (std::size_t n = 1; n < last; ++n)
        EXPECT_FALSE(frame(n).battle.board.shown) << "frame " << n;
    const PlacedText& board = frame(last).battle.board;
    EXPECT_TRUE(board.shown);
    EXPECT_EQ(board.left, 160);
    EXPECT_EQ(board.top, 96);
    EXPECT_TRUE(board.text.starts_with("Stage 1 Clear!! +110\r\n")) << board.text;
    EXPECT_TRUE(board.text.ends_with("10Turn Bonus +16\r\n")) << board.text;
    for (std::size_t n = 1; n <= last; ++n) {
        expect_labels_beside_ships(frame(n).battle, "frame " + std::to_string(n));
        EXPECT_EQ(caption(n, Widget::OrderPrompt), "行動中") << "frame " << n;
        EXPECT_FALSE(frame(n).battle.ghost.shown) << "frame " << n;
    }
    EXPECT_TRUE(frame(last)[Widget::BattleArea].spoken_description.starts_with(
        "行動中\n▲0(100/30) 2(90/25)\nStage 1 Clear!! +110\n"))
        << frame(last)[Widget::BattleArea].spoken_description;
}

// While the turn plays the panel shows the game as the turn began, but for
// what the turn is seen to change: the score, the special shells, the shell
// choice and the turn counter.
TEST_F(ClearingTurn, ThePanelKeepsTheTurnsStartButForWhatTheTurnIsSeenToChange) {
    const std::size_t last = played.frames.size();
    for (std::size_t n = 1; n <= last; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        EXPECT_EQ(caption(n, Widget::DurabilityReadout), "耐久 100");
        EXPECT_EQ(caption(n, Widget::FuelReadout), "燃料 30");
        EXPECT_EQ(caption(n, Widget::BurstShell), "炸裂弾 3");
        EXPECT_EQ(caption(n, Widget::TurnReadout), n < last ? "ターン 1" : "ターン 2");
        EXPECT_EQ(caption(n, Widget::SwallowShell), n <= 20 ? "飛燕弾 3" : "飛燕弾 2");
        EXPECT_EQ(frame(n)[Widget::SwallowShell].checked, n < last);
        EXPECT_EQ(frame(n)[Widget::NormalShell].checked, n == last);
        const std::string score = n <= 37    ? "得点 0"
                                  : n < last ? "得点 100"
                                             : score_caption(game.state().score);
        EXPECT_EQ(caption(n, Widget::ScoreReadout), score);
    }
    // Once the turn is over the panel shows the game as it now is: the fuel
    // burnt, on the refit screen of the next stage with a new fleet.
    const ScreenModel& now = game.screen();
    EXPECT_EQ(now[Widget::FuelReadout].caption, "燃料 29");
    EXPECT_EQ(now[Widget::TurnReadout].caption, "ターン 2");
    EXPECT_EQ(now[Widget::SwallowShell].caption, "飛燕弾 2");
    EXPECT_TRUE(now[Widget::NormalShell].checked);
    EXPECT_EQ(now[Widget::OrderPrompt].caption, "移動指令");
    EXPECT_EQ(now[Widget::BattleFrame].caption, "ステージ 2");
    EXPECT_TRUE(now[Widget::RefitPanel].shown);
    EXPECT_FALSE(now.battle.board.shown);
    EXPECT_EQ(now.battle.fleet_placed, fleets_before + 1);
    EXPECT_TRUE(now.battle.ships[kFlagship].shown);
}

// A frigate at (200, 145) struck three times in a row by the player's
// shells, fired straight down at 20 pixels a frame: each hit knocks it 20
// down, and its picture stops at the bottom of the area.
TEST(KnockedDownShip, ItsPictureStopsAtTop190AndStaysThereAfterTheTurn) {
    TestSession game;
    game.start();
    game.set_out({7, 1000, 20, 30, 1000, 5, 30, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0},
                 {draw_for_x(200), draw_for_y(100), 0,                 //
                  draw_for_x(200), draw_for_y(145), 0.9f, 0, 0, 0, 0,  // a frigate
                  draw_for_x(60), draw_for_y(60), 0, 0, 0, 0, 0});
    game.play(BattleClick{{200, 100}});
    enemies_hold_still(game);
    Played played;
    record(game, played);
    game.play(BattleClick{{200, 190}});

    std::vector<float> tops;
    for (std::size_t n = 0; n < played.frames.size(); ++n) {
        if (played.pauses[n] == 60) tops.push_back(played.frames[n].battle.ships[kFlagship].top);
    }
    std::vector<float> want;
    for (int hit = 0; hit < 3; ++hit) {
        for (int f = 1; f <= 10; ++f)
            want.push_back(std::min(137.0f + 20 * hit + 2 * f, 190.0f));
    }
    EXPECT_EQ(tops, want);
    EXPECT_EQ(game.state().ships[kFlagship].y, 205);
    const BattleAreaModel& area = game.screen().battle;
    EXPECT_EQ(area.ships[kFlagship], (Sprite{Picture::Frigate, 188, 190, 24, 16, true}));
    EXPECT_EQ(area.ship_labels[kFlagship].top, 190);
    EXPECT_EQ(area.ship_labels[kFlagship].left, 217);
    EXPECT_FALSE(area.blast.shown);
    EXPECT_FALSE(area.damage.shown);
}

TEST(LostTurn, TheGameOverBoardStaysAndTheBattleAreaTakesNoOrderUntilANewGame) {
    TestSession game;
    game.start();
    game.set_out({1, 1, 30, 30, 160, 1, 30, 3, 3, 3, 3, 40, 0, 0, 0, 0, 0},
                 stage_one_fleet(200, 100, 200, 100, 320, 140));
    game.play(BattleClick{{200, 100}});
    enemies_hold_still(game);
    game.play(BattleClick{{300, 100}});

    ASSERT_EQ(game.state().phase, Phase::GameOver);
    const ScreenModel lost = game.screen();
    EXPECT_TRUE(lost.battle.board.shown);
    EXPECT_EQ(lost.battle.board.text, "-Game Over-");
    EXPECT_EQ(lost[Widget::OrderPrompt].caption, "移動指令");
    EXPECT_EQ(lost[Widget::ScoreReadout].caption, "得点 80");
    EXPECT_FALSE(lost.battle.ships[kPlayer].shown);
    EXPECT_TRUE(lost[Widget::BattleArea].spoken_description.ends_with("\n-Game Over-"));

    const GameState before = game.state();
    game.play(BattleClick{{120, 80}});
    game.play(BattleClick{{120, 80}});
    EXPECT_EQ(game.state(), before);
    EXPECT_EQ(game.screen(), lost);

    game.play(StartOver{});
    EXPECT_FALSE(game.screen().battle.board.shown);
    EXPECT_EQ(game.state().phase, Phase::Move);
    EXPECT_EQ(game.screen()[Widget::ScoreReadout].caption, "得点 0");
}

// A turn under way at stage 1: the player at (100, 100) fires straight up,
// the enemies far off.
class DuringATurn : public ::testing::Test {
  protected:
    TestSession game;
    Played played;
    std::size_t waiting = 0;  // inputs waiting once handed over
    GameState during;         // the game as they were handed over

    void SetUp() override {
        game.start();
        game.set_out(stage_one_ship(30), stage_one_fleet(100, 100, 300, 60, 320, 140));
        game.play(BattleClick{{100, 100}});
        record(game, played);
    }
    // Plays the turn, handing over `inputs` while its fifth frame shows.
    void play_turn_with(const std::vector<Input>& inputs) {
        bool handed = false;
        game.on_frame = [this, inputs, &handed](const ScreenModel& screen, int pause) {
            played.frames.push_back(screen);
            played.pauses.push_back(pause);
            if (played.frames.size() != 5 || handed) return;
            handed = true;
            for (const Input& input : inputs)
                game.session.submit(input);
            waiting = game.session.waiting_inputs();
            during = game.state();
        };
        game.play(BattleClick{{100, 10}});
    }
};

TEST_F(DuringATurn, InputWaitsAndIsHandledInOrderOnceTheTurnIsOver) {
    const GameState at_start = game.state();
    play_turn_with({ChooseSpeed{AnimationSpeed::Fast}, UseBooster{}, ChooseShell{ShellKind::Burst},
                    BattleClick{{300, 100}}});

    EXPECT_EQ(waiting, 4u);
    EXPECT_EQ(during.frame_ms, 20);
    EXPECT_EQ(during.boosters, at_start.boosters);
    // The speed chosen applies from the next turn on.
    EXPECT_EQ(played.pauses.front(), 20);
    EXPECT_EQ(played.pauses.back(), 20);
    const GameState& now = game.state();
    EXPECT_EQ(game.session.waiting_inputs(), 0u);
    EXPECT_EQ(now.frame_ms, 10);
    EXPECT_EQ(now.chosen_shell, ShellKind::Burst);
    // The booster, armed before the move order, doubled its reach and was
    // spent on it.
    EXPECT_EQ(now.boosters, at_start.boosters - 1);
    EXPECT_FALSE(now.booster_armed);
    EXPECT_EQ(now.phase, Phase::Attack);
    EXPECT_FLOAT_EQ(now.ships[kPlayer].dest_x, now.ships[kPlayer].x + 60);
    EXPECT_EQ(game.screen()[Widget::OrderPrompt].caption, "攻撃指令");
    EXPECT_EQ(game.screen().speed_checked, AnimationSpeed::Fast);
}

TEST_F(DuringATurn, OrdersGivenDuringATurnPlayTheNextTurnStraightAfter) {
    play_turn_with({BattleClick{{100, 100}}, BattleClick{{100, 10}}});
    EXPECT_EQ(game.state().turn, 3);
    // Two turns, one after the other, every frame of both shown as a turn's.
    int acting = 0;
    for (const ScreenModel& frame : played.frames)
        acting += frame[Widget::OrderPrompt].caption == "行動中" ? 1 : 0;
    EXPECT_EQ(acting, static_cast<int>(played.frames.size()));
    EXPECT_GT(played.frames.size(), 40u);
    EXPECT_EQ(game.screen()[Widget::OrderPrompt].caption, "移動指令");
}

TEST_F(DuringATurn, OnlyWhereThePointerCameToRestWaits) {
    play_turn_with({PointerMoved{{10, 10}}, PointerMoved{{120, 100}}});
    EXPECT_EQ(waiting, 1u);
    EXPECT_EQ(game.screen().battle.preview, (PreviewLine{100, 100, 120, 100, Tint::Blue}));
}

TEST_F(DuringATurn, QuittingWaitsForTheTurnAndDropsWhatCameAfter) {
    int frames = 0;
    game.on_frame = [this, &frames](const ScreenModel&, int) {
        if (++frames == 5) {
            game.session.submit(UseBooster{});
            game.session.submit(QuitGame{});
            game.session.submit(ChooseSpeed{AnimationSpeed::Slow});
        }
        if (frames > 5) {
            EXPECT_EQ(game.host.quits, 0);
        }
    };
    const whole boosters = game.state().boosters;
    game.play(BattleClick{{100, 10}});

    EXPECT_EQ(game.host.quits, 1);
    EXPECT_TRUE(game.session.quitting());
    EXPECT_EQ(game.state().boosters, boosters - 1);
    EXPECT_EQ(game.state().frame_ms, 20);
    EXPECT_EQ(game.session.waiting_inputs(), 0u);
    // Once quitting, the game takes nothing more.
    const GameState at_quit = game.state();
    game.play(BattleClick{{100, 100}});
    game.play(StartOver{});
    EXPECT_EQ(game.state(), at_quit);
    EXPECT_EQ(game.host.quits, 1);
}

TEST(Quit, OutsideATurnLeavesAtOnce) {
    TestSession game;
    game.start();
    game.play(QuitGame{});
    EXPECT_EQ(game.host.quits, 1);
    EXPECT_TRUE(game.session.quitting());
}

}  // namespace
}  // namespace cirrovane::testing
