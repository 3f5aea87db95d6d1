// The largest fleet, five enemies: every rule that walks the ships must reach
// the last slot in use, not only the flagship and the first escort.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/end_of_turn.h"
#include "battle/enemy_orders.h"
#include "battle/hits.h"
#include "battle/movement.h"
#include "battle/volley.h"
#include "battle_field.h"

namespace cirrovane::testing {
namespace {

const double kPi = 4 * std::atan(1.0);

// Every ship 16 × 16 with durability 40, in a row 60 pixels apart at height
// 100, the player at the left end; each enemy worth its own points. No shell
// is live and the turn is resolving.
class FullFleet : public ::testing::Test {
  protected:
    TestGame g;

    void SetUp() override {
        g.load();
        GameState& st = g.st();
        st.enemy_count = 5;
        const whole points[] = {1000, 100, 60, 160, 240, 350};
        for (int s = 0; s <= 5; ++s) {
            st.hp[s] = 40;
            st.dmg[s] = 0;
            st.ship_w[s] = st.ship_h[s] = 16;
            st.gun[s] = 1;
            st.pow[s] = static_cast<whole>(10 + s);
            st.rng[s] = 160;
            st.spd[s] = 20;
            st.fuel[s] = 10;
            st.pnt[s] = points[s];
            put_ship(st, s, 50.0f + 60 * s, 100);
            g.ui().ship(s).visible = g.ui().shipno2(s).visible = true;
        }
        for (Image& ball : g.ui().ball)
            ball.visible = false;
        st.mode = mode::kWait;
        st.bullet_kind = 0;
        st.no_damage = true;
    }

    GameState& st() { return g.st(); }
};

TEST_F(FullFleet, EveryEnemySlotCanBeHitSunkAndPaidFor) {
    struct Case {
        int t;
        whole want_score;
    };
    const Case cases[] = {{1, 1100}, {2, 1060}, {3, 1160}, {4, 1240}, {5, 1350}};
    const GameState base = st();
    const Controls base_ui = g.ui();
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.t));
        g.st() = base;
        g.ui() = base_ui;
        st().pow[0] = 40;
        put_shell(st(), g.ui(), 1, st().ship_x[c.t], st().ship_y[c.t]);
        g.script({0.5f});
        resolve_hits(g.form);

        EXPECT_EQ(st().dmg[c.t], 40);
        EXPECT_TRUE(st().sunk(c.t));
        EXPECT_EQ(st().pnt[0], c.want_score);
        EXPECT_EQ(g.ui().shippntview.caption, "得点 " + std::to_string(c.want_score));
        EXPECT_FALSE(g.ui().ship(c.t).visible);
        EXPECT_FALSE(g.ui().shipno2(c.t).visible);
        EXPECT_FALSE(g.ui().ball(1).visible);
        EXPECT_EQ(st().ship_y[c.t], 120) << "the hit knocks the ship down";
    }
}

TEST_F(FullFleet, EveryEnemySlotCanHitThePlayer) {
    struct Case {
        int s;
        whole want_dmg;  // the shooter's power, rolled in the middle
    };
    const Case cases[] = {{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}};
    const GameState base = st();
    const Controls base_ui = g.ui();
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.s));
        g.st() = base;
        g.ui() = base_ui;
        const int k = shell_slot(c.s, 1);
        put_shell(st(), g.ui(), k, 50, 100);
        g.script({0.5f});
        resolve_hits(g.form);

        EXPECT_EQ(st().dmg[0], c.want_dmg);
        EXPECT_FALSE(st().no_damage);
        EXPECT_FALSE(g.ui().ball(k).visible);
    }
}

TEST_F(FullFleet, EveryShipFiresAndTheVolleyLastsUntilTheLastShellIsOut) {
    // The player fires to the left, out of everyone's way; the enemies fire
    // straight up and their shells fall back past them, which never strikes
    // their own side. The last escort's shell is the fastest, so it is the
    // last in flight.
    st().aim[0] = static_cast<float>(kPi);
    for (int s = 1; s <= 5; ++s)
        st().aim[s] = static_cast<float>(-kPi / 2);
    st().rng[5] = 200;
    fire_volley(g.form);

    for (int s = 0; s <= 5; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        const int k = shell_slot(s, 1);
        EXPECT_TRUE(g.ui().ball(k).visible) << "no shell was fired";
        if (s > 0) {
            EXPECT_NEAR(st().ball_x[k], 50.0f + 60 * s, 1e-3) << "fired from elsewhere";
            EXPECT_GE(st().ball_y[k], 230) << "the volley ended with this shell in flight";
        }
    }
    EXPECT_LE(st().ball_x[1], -20);
    for (int s = 0; s <= 5; ++s)
        EXPECT_EQ(st().dmg[s], 0) << "slot " << s;
    EXPECT_EQ(st().turn, 2);
}

TEST_F(FullFleet, EveryAfloatShipGlidesToItsDestination) {
    for (int s = 0; s <= 5; ++s) {
        st().dest_x[s] = st().ship_x[s] + 5;
        st().dest_y[s] = 120;
    }
    Controls last;
    g.sys.on_pause = [&](int) { last = g.ui(); };
    animate_moves(g.form);

    ASSERT_EQ(g.sys.pauses.size(), 20u);
    const float want_left[] = {47, 107, 167, 227, 287, 347};
    for (int s = 0; s <= 5; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_EQ(last.ship(s).left, want_left[s]);
        EXPECT_EQ(last.ship(s).top, 112);
        EXPECT_EQ(last.shipno2(s).left, want_left[s] + 21);
        EXPECT_EQ(st().ship_x[s], want_left[s] + 8);
        EXPECT_EQ(st().ship_y[s], 120);
    }
}

TEST_F(FullFleet, EveryEnemySteersAndAims) {
    for (int s = 1; s <= 5; ++s)
        st().dest_x[s] = st().dest_y[s] = st().aim[s] = -99;
    // No deviation, half the speed (√0.25) on each axis, towards the player
    // straight to the left.
    for (int i = 1; i <= 5; ++i)
        g.script({0.5f, 0.25f, 0.25f});
    const int before = g.sys.draws_taken;
    enemy_move(g.form);
    EXPECT_EQ(g.sys.draws_taken - before, 15);

    g.script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    enemy_aim(g.form);
    EXPECT_EQ(g.sys.draws_taken - before, 20);

    // Every enemy lies on the player's level, so each leads by the same
    // 0.3 pixel up per pixel across.
    const double want_aim = -kPi + std::atan(0.3);
    for (int s = 1; s <= 5; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_NEAR(st().dest_x[s], 50 + 60 * s - 10, 1e-3);
        EXPECT_NEAR(st().dest_y[s], 100, 1e-3);
        EXPECT_NEAR(st().aim[s], want_aim, 1e-6);
    }
}

TEST_F(FullFleet, TheAllBonusWaitsForTheLastEscort) {
    struct Case {
        int afloat;  // the one escort left afloat; 0 for none
        const char* board;
    };
    const Case cases[] = {
        {0, "Stage 1 Clear!! +110\r\nAll Bonus +10\r\n"},
        {2, "Stage 1 Clear!! +110\r\n"},
        {5, "Stage 1 Clear!! +110\r\n"},
    };
    const GameState base = st();
    const Controls base_ui = g.ui();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        g.st() = base;
        g.ui() = base_ui;
        st().stage = 1;
        st().turn = 10;
        st().no_damage = false;
        for (int s = 1; s <= 5; ++s) {
            if (s != c.afloat) sink(st(), s);
        }
        std::string board;
        g.sys.on_pause = [&](int) { board = g.ui().gameover.caption; };
        end_of_turn(g.form);
        EXPECT_EQ(board, c.board);
    }
}

}  // namespace
}  // namespace cirrovane::testing
