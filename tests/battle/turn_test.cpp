/*
 * Checks end_of_turn and the two-click turn driven by picture1_mouse_down. after_volley puts a
 * freshly loaded stage-1 game into wait mode at turn 2, as a volley leaves it. From there
 * end_of_turn ends the game, leaves everything untouched, or pays the clear bonuses, pauses two
 * seconds on the board and opens the refit screen with the next stage's fleet. The turn tests
 * click once to set the destination and once to set the aim, and the second click plays the moves,
 * the enemy orders, the volley and the fuel burn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/end_of_turn.h"
#include "battle/turn.h"
#include "battle_field.h"

namespace cirrovane::testing {
namespace {

const double kPi = 4 * std::atan(1.0);

// A stage-1 game (always two enemies) as a volley has just left it.
void after_volley(TestGame& g) {
    g.load();
    g.st().mode = mode::kWait;
    g.st().turn = 2;
}

TEST(EndOfTurn, ALossBeatsAClearInTheSameVolley) {
    TestGame g;
    after_volley(g);
    GameState& st = g.st();
    // The loss is checked before the clear. With every slot sunk the mode becomes game over, stage
    // and score stay as they were, and no board pause plays.
    sink(st, 0);
    sink(st, 1);
    sink(st, 2);
    st.pnt[0] = 300;
    end_of_turn(g.form);

    EXPECT_EQ(st.mode, mode::kGameover);
    EXPECT_EQ(g.ui().gameover.caption, "-Game Over-");
    EXPECT_TRUE(g.ui().gameover.visible);
    EXPECT_EQ(st.stage, 1);
    EXPECT_EQ(st.pnt[0], 300);
    EXPECT_TRUE(g.ui().sky.visible);
    EXPECT_FALSE(g.ui().shipablup.visible);
    EXPECT_TRUE(g.sys.pauses.empty());
}

TEST(EndOfTurn, TheBattleGoesOnWhileTheFlagshipIsAfloat) {
    TestGame g;
    after_volley(g);
    // Sinking only the escort in slot 2 leaves the flagship in slot 1 afloat, so neither the state
    // nor the controls change.
    sink(g.st(), 2);
    const GameState before = g.st();
    const Controls before_ui = g.ui();
    end_of_turn(g.form);

    EXPECT_EQ(g.st(), before);
    EXPECT_EQ(g.ui(), before_ui);
    EXPECT_TRUE(g.sys.pauses.empty());
}

TEST(EndOfTurn, AClearShowsTheResultsBoardForTwoSeconds) {
    struct Case {
        whole stage, turn;
        bool no_damage, escort_sunk;
        whole score;
        const char* board;
        whole want_score;
    };
    // The clear pays 100 + 10 × stage. No damage and all sunk pay 10 × stage each. The turn bonus
    // pays (10 − turn) × 2 × stage and is left out from turn 10 on. Stage 3 at turn 2 gives 130 +
    // 30 + 30 + 48 = 238. The score and each line stop at kWholeMax.
    const Case cases[] = {
        {3, 2, true, true, 0,
         "Stage 3 Clear!! +130\r\nNo Damage Bonus +30\r\nAll Bonus +30\r\n10Turn Bonus +48\r\n",
         238},
        {1, 2, true, true, 0,
         "Stage 1 Clear!! +110\r\nNo Damage Bonus +10\r\nAll Bonus +10\r\n10Turn Bonus +16\r\n",
         146},
        {5, 9, false, false, 0, "Stage 5 Clear!! +150\r\n10Turn Bonus +10\r\n", 160},
        {5, 10, true, false, 0, "Stage 5 Clear!! +150\r\nNo Damage Bonus +50\r\n", 200},
        {3, 2, true, true, 32700,
         "Stage 3 Clear!! +130\r\nNo Damage Bonus +30\r\nAll Bonus +30\r\n10Turn Bonus +48\r\n",
         kWholeMax},
        {kWholeMax, 2, true, true, 0,
         "Stage 32767 Clear!! +32767\r\nNo Damage Bonus +32767\r\nAll Bonus +32767\r\n"
         "10Turn Bonus +32767\r\n",
         kWholeMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        TestGame g;
        after_volley(g);
        GameState& st = g.st();
        st.stage = c.stage;
        st.turn = c.turn;
        st.no_damage = c.no_damage;
        st.pnt[0] = c.score;
        // Sinking slot 1 clears the stage; whether slot 2 is also sunk decides the all bonus.
        sink(st, 1);
        if (c.escort_sunk) sink(st, 2);
        Controls shown;
        const int refreshes = g.sys.refreshes;
        int refreshed_before_pause = 0;
        g.sys.on_pause = [&](int) {
            shown = g.ui();
            refreshed_before_pause = g.sys.refreshes - refreshes;
        };
        end_of_turn(g.form);

        EXPECT_EQ(g.sys.pauses, std::vector<int>{2000});
        EXPECT_EQ(shown.gameover.caption, c.board);
        EXPECT_TRUE(shown.gameover.visible);
        // The board and the new score must be shown after exactly one refresh before the 2000 ms
        // pause, and the board must be hidden once the pause ends.
        EXPECT_EQ(refreshed_before_pause, 1);
        EXPECT_EQ(shown.shippntview.caption, "得点 " + std::to_string(c.want_score));
        EXPECT_EQ(st.pnt[0], c.want_score);
        EXPECT_FALSE(g.ui().gameover.visible);
    }
}

TEST(EndOfTurn, AClearOpensTheRefitScreenOnTheNextFleet) {
    TestGame g;
    after_volley(g);
    GameState& st = g.st();
    st.stage = 3;
    st.turn = 5;
    st.dmg[0] = 40;
    st.no_damage = false;
    sink(st, 1);
    st.bought_hp = 1;
    st.bought_gun = 2;
    // A shell left visible here must be hidden by the next stage's setup.
    g.ui().ball(1).visible = true;
    // Every draw 0.5: stage 4 then brings floor(0.5 × 4 / 2 + 2) = 3 enemies
    // of type 1, durability floor(90 × (1 + 0.5 × 4 × 0.1)) = 108.
    g.sys.draws.assign(40, 0.5f);
    end_of_turn(g.form);

    EXPECT_EQ(st.stage, 4);
    EXPECT_EQ(st.turn, 5);  // the refit screen's start button resets it
    EXPECT_EQ(st.mode, mode::kWait);
    EXPECT_FALSE(g.ui().sky.visible);
    EXPECT_TRUE(g.ui().shipablup.visible);
    // Prices follow bought_hp, bought_pow and bought_gun: here 1, 0 and 2 give 300, 200 and 1600.
    EXPECT_EQ(st.price_hp, 300);
    EXPECT_EQ(st.price_pow, 200);
    EXPECT_EQ(st.price_gun, 1600);

    ASSERT_EQ(st.enemy_count, 3);
    EXPECT_TRUE(st.no_damage);
    for (int s = 0; s <= 5; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        const bool in_use = s <= 3;
        EXPECT_EQ(g.ui().ship(s).visible, in_use);
        EXPECT_EQ(g.ui().shipno2(s).visible, in_use);
        if (in_use) {
            EXPECT_EQ(st.dmg[s], 0);
            // With every draw at 0.5, each ship, player included, lands at 50 + 300 × 0.5 = 200
            // and 50 + 100 × 0.5 = 100, with its sprite centred there.
            EXPECT_EQ(st.ship_x[s], 200);
            EXPECT_EQ(st.ship_y[s], 100);
            EXPECT_FLOAT_EQ(g.ui().ship(s).left, 200 - st.ship_w[s] / 2.0f);
            EXPECT_FLOAT_EQ(g.ui().ship(s).top, 100 - st.ship_h[s] / 2.0f);
            if (s > 0) {
                EXPECT_EQ(st.hp[s], 108);
            }
        }
    }
    for (const Image& ball : g.ui().ball)
        EXPECT_FALSE(ball.visible);
}

TEST(Turn, TwoClicksPlayTheWholeTurn) {
    TestGame g;
    g.load(7);
    GameState& st = g.st();
    put_ship(st, 0, 200, 100);
    st.boost_on = true;  // this order reaches 60 instead of 30

    // The click at x 390 is 190 to the right, beyond the boosted reach of 60, so the destination
    // is pulled back to 260. The order spends the booster, and the ship stays put until the second
    // click.
    picture1_mouse_down(g.form, 1, 0, 390, 100);
    EXPECT_FLOAT_EQ(st.dest_x[0], 260);
    EXPECT_FLOAT_EQ(st.dest_y[0], 100);
    EXPECT_FALSE(st.boost_on);
    EXPECT_EQ(st.mode, mode::kAttack);
    EXPECT_EQ(g.ui().Label1.caption, "攻撃指令");
    EXPECT_EQ(st.ship_x[0], 200);
    EXPECT_TRUE(g.sys.pauses.empty());

    // Fuel and enemy positions after the turn are compared against this state as ordered.
    const GameState ordered = st;
    g.ui().ship2.visible = true;  // the preview's ghost
    std::string first_mode;
    Controls first;
    g.sys.on_pause = [&](int) {
        if (!first_mode.empty()) return;
        first_mode = g.st().mode;
        first = g.ui();
    };
    // The enemies hold still (no deviation, no distance), then aim with a
    // deviation of +0.5 and −0.5; the damage rolls come after.
    g.script({0.5f, 0, 0, 0.5f, 0, 0, 0.75f, 0.25f});
    // Straight up from the destination, not from where the ship stands.
    picture1_mouse_down(g.form, 1, 0, 260, 10);

    // While the turn plays, the mode is wait, the label shows it, and the destination ghost is
    // hidden. The first 20 pauses, each of wait_ms 20, are the glide.
    EXPECT_EQ(first_mode, mode::kWait);
    EXPECT_EQ(first.Label1.caption, "行動中");
    EXPECT_FALSE(first.ship2.visible);
    ASSERT_GE(g.sys.pauses.size(), 20u);
    EXPECT_EQ(std::vector<int>(g.sys.pauses.begin(), g.sys.pauses.begin() + 20),
              std::vector<int>(20, 20));
    EXPECT_NEAR(st.aim[0], -kPi / 2, 1e-6);
    EXPECT_EQ(st.ship_x[0], 260);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE("enemy " + std::to_string(i));
        EXPECT_EQ(st.ship_x[i], ordered.ship_x[i]);
        // The enemies aim from the positions before the move.
        const float dx = 200 - ordered.ship_x[i];
        const float dy = 100 - ordered.ship_y[i] - std::fabs(dx) * 0.3f;
        EXPECT_NEAR(st.aim[i], std::atan2(dy, dx) + (i == 1 ? 0.5 : -0.5), 1e-5);
    }

    EXPECT_EQ(st.mode, mode::kMove);
    EXPECT_EQ(g.ui().Label1.caption, "移動指令");
    EXPECT_EQ(st.turn, 2);
    EXPECT_EQ(g.ui().turnview.caption, "ターン 2");
    for (int s = 0; s < kShipSlots; ++s) {
        // Every slot burns one unit unless it is already empty, so the player's 30 shows as 29.
        const int want = ordered.fuel[s] > 0 ? ordered.fuel[s] - 1 : ordered.fuel[s];
        EXPECT_EQ(st.fuel[s], want) << "slot " << s;
    }
    EXPECT_EQ(g.ui().view_fuel.caption, "燃料 29");
}

TEST(Turn, ATurnThatSinksThePlayerEndsTheGame) {
    TestGame g;
    g.load();
    GameState& st = g.st();
    // The flagship sits on the player and neither enemy moves, so its shell
    // strikes at once; one point of durability is left.
    put_ship(st, 0, 200, 100);
    put_ship(st, 1, 200, 100);
    st.spd[1] = st.spd[2] = 0;
    st.hp[0] = 1;
    st.pnt[0] = 40;
    // The first click orders a move to the ship's own spot, and the second aims level to the
    // right; the flagship's shell then sinks the player.
    picture1_mouse_down(g.form, 1, 0, 200, 100);
    picture1_mouse_down(g.form, 1, 0, 300, 100);

    EXPECT_TRUE(st.sunk(kPlayer));
    EXPECT_EQ(st.pnt[0], 80);
    EXPECT_EQ(st.mode, mode::kGameover);
    EXPECT_EQ(g.ui().gameover.caption, "-Game Over-");
    EXPECT_TRUE(g.ui().gameover.visible);
    // Even after a loss, the order label goes back to the move caption.
    EXPECT_EQ(g.ui().Label1.caption, "移動指令");
}

TEST(Turn, ClicksWhileATurnResolvesOrAfterALossDoNothing) {
    // In wait and game-over modes a click is ignored: the state, the controls, the draws and the
    // pauses all stay unchanged.
    for (const char* m : {mode::kWait, mode::kGameover}) {
        SCOPED_TRACE(m);
        TestGame g;
        g.load();
        g.st().mode = m;
        const GameState before = g.st();
        const Controls before_ui = g.ui();
        const int draws = g.sys.draws_taken;
        picture1_mouse_down(g.form, 1, 0, 120, 80);

        EXPECT_EQ(g.st(), before);
        EXPECT_EQ(g.ui(), before_ui);
        EXPECT_EQ(g.sys.draws_taken, draws);
        EXPECT_TRUE(g.sys.pauses.empty());
    }
}

}  // namespace
}  // namespace cirrovane::testing
