#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/hits.h"
#include "battle_field.h"

namespace cirrovane::testing {
namespace {

// Five enemies with one gun each, every ship 16 × 16 with durability 100,
// no shell live. Escort 3 stands 30 pixels from the player, so that a splash
// from an enemy shell striking the player would reach it.
class Hits : public ::testing::Test {
  protected:
    TestGame g;

    void SetUp() override {
        g.load();
        GameState& st = g.st();
        st.enemy_count = 5;
        for (int s = 0; s <= 5; ++s) {
            st.hp[s] = 100;
            st.dmg[s] = 0;
            st.ship_w[s] = st.ship_h[s] = 16;
            st.gun[s] = 1;
            st.pow[s] = 20;
            st.pnt[s] = static_cast<whole>(100 * s);
        }
        st.pow[0] = 30;
        put_ship(st, 0, 50, 100);
        put_ship(st, 1, 200, 100);
        put_ship(st, 2, 300, 60);
        put_ship(st, 3, 80, 100);
        put_ship(st, 4, 300, 150);
        put_ship(st, 5, 350, 100);
        for (Image& ball : g.ui().ball)
            ball.visible = false;
        st.mode = mode::kWait;
        st.bullet_kind = 0;
        st.no_damage = true;
        st.wait_ms = 25;
    }

    GameState& st() { return g.st(); }
    void shell(int k, float x, float y) { put_shell(g.st(), g.ui(), k, x, y); }

    // Resolves the hits of one frame with the given damage rolls, and returns
    // how many draws were taken.
    int resolve(std::initializer_list<float> rolls) {
        const int before = g.sys.draws_taken;
        g.script(rolls);
        resolve_hits(g.form);
        return g.sys.draws_taken - before;
    }
};

TEST_F(Hits, DamageRollsAroundPowerAndRoundsHalvesToEven) {
    struct Case {
        const char* name;
        int shooter;
        whole pow;
        float r;
        whole kind;
        whole want;
    };
    const Case cases[] = {
        {"middle roll", 0, 30, 0.5f, 0, 30},
        {"22.5 rounds down to even", 0, 30, 0, 0, 22},
        {"7.5 rounds up to even", 0, 10, 0, 0, 8},
        {"top roll", 0, 20, 0.99f, 0, 25},
        {"swallow shell doubles", 0, 15, 0, 1, 22},
        {"burst shell does not double", 0, 30, 0.5f, 2, 30},
        {"enemy hit", 1, 25, 0.5f, 0, 25},
        {"enemy hit in a swallow volley doubles", 1, 25, 0.5f, 1, 50},
        {"enemy hit in a burst volley neither doubles nor splashes", 1, 25, 0.5f, 2, 25},
        {"a roll of 0 leaves no_damage", 1, 0, 0.5f, 0, 0},
        {"a negative roll counts as 0", 1, -4, 0.5f, 0, 0},
    };
    // Earlier damage, so that the shown number is told apart from the total.
    st().dmg[0] = st().dmg[1] = 5;
    const GameState base = g.st();
    const Controls base_ui = g.ui();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.st() = base;
        g.ui() = base_ui;
        const int t = c.shooter == kPlayer ? kFlagship : kPlayer;
        st().pow[c.shooter] = c.pow;
        st().bullet_kind = c.kind;
        const int k = shell_slot(c.shooter, 1);
        shell(k, st().ship_x[t], st().ship_y[t]);
        std::string shown;
        g.sys.on_pause = [&](int) {
            if (shown.empty()) shown = g.ui().dmgview.caption;
        };

        EXPECT_EQ(resolve({c.r}), 1);
        auto want_dmg = base.dmg;
        want_dmg[static_cast<std::size_t>(t)] += c.want;
        EXPECT_EQ(st().dmg, want_dmg);
        EXPECT_EQ(shown, std::to_string(c.want));
        EXPECT_FALSE(g.ui().ball(k).visible);
        EXPECT_EQ(st().no_damage, !(t == kPlayer && c.want > 0));
    }
}

TEST_F(Hits, AShellStrikesOnlyTheLowestNumberedAfloatShipOfTheOtherSide) {
    // The player, the flagship and escort 2 all under one point.
    put_ship(st(), 0, 200, 100);
    put_ship(st(), 1, 200, 100);
    put_ship(st(), 2, 200, 100);
    const GameState base = g.st();
    const Controls base_ui = g.ui();

    {
        SCOPED_TRACE("shells pass over their own side");
        put_ship(st(), 0, 240, 160);
        shell(shell_slot(2, 1), 200, 100);
        shell(1, 240, 160);
        EXPECT_EQ(resolve({}), 0);
        EXPECT_EQ(st().dmg, base.dmg);
        EXPECT_TRUE(g.ui().ball(shell_slot(2, 1)).visible);
        EXPECT_TRUE(g.ui().ball(1).visible);
        EXPECT_TRUE(g.sys.pauses.empty());
    }
    {
        SCOPED_TRACE("the player's shell strikes the flagship alone");
        g.st() = base;
        g.ui() = base_ui;
        shell(1, 200, 100);
        EXPECT_EQ(resolve({0.5f}), 1);
        EXPECT_EQ(st().dmg, (std::array<whole, kShipSlots>{0, 30, 0, 0, 0, 0}));
    }
    {
        SCOPED_TRACE("a flagship sunk by the first shell is passed over by the second");
        g.st() = base;
        g.ui() = base_ui;
        st().gun[0] = 2;
        st().hp[1] = 10;
        shell(1, 200, 100);
        shell(2, 200, 100);
        EXPECT_EQ(resolve({0.5f, 0.5f}), 2);
        EXPECT_EQ(st().dmg, (std::array<whole, kShipSlots>{0, 30, 30, 0, 0, 0}));
        EXPECT_EQ(st().pnt[0], 100);
        EXPECT_FALSE(g.ui().ship(1).visible);
        EXPECT_FALSE(g.ui().shipno2(1).visible);

        // A later shell at the wreck finds nothing: no damage, no second pay.
        put_ship(st(), 2, 300, 60);
        st().gun[0] = 3;
        shell(3, st().ship_x[1], st().ship_y[1]);
        EXPECT_EQ(resolve({}), 0);
        EXPECT_EQ(st().dmg[1], 30);
        EXPECT_EQ(st().pnt[0], 100);
        EXPECT_TRUE(g.ui().ball(3).visible);
    }
}

TEST_F(Hits, TheHitBoxIsTheSpriteWithItsEdgesOpen) {
    st().ship_w[1] = 24;
    st().ship_h[1] = 12;
    struct Case {
        float dx, dy;
        bool hit;
    };
    const Case cases[] = {
        {11.9f, 0, true}, {-12, 0, false}, {12, 0, false},        {0, 5.9f, true},
        {0, -6, false},   {0, 6, false},   {-11.9f, -5.9f, true},
    };
    const GameState base = g.st();
    const Controls base_ui = g.ui();
    for (const Case& c : cases) {
        g.st() = base;
        g.ui() = base_ui;
        g.sys.draws.clear();
        shell(1, 200 + c.dx, 100 + c.dy);
        EXPECT_EQ(resolve({0.5f}) == 1, c.hit) << "dx " << c.dx << ", dy " << c.dy;
        EXPECT_EQ(st().dmg[1], c.hit ? 30 : 0) << "dx " << c.dx << ", dy " << c.dy;
    }
}

TEST_F(Hits, BurstShellSplashesAfloatEnemiesStrictlyWithinFiftyPixels) {
    st().bullet_kind = 2;
    put_ship(st(), 2, 230, 61);   // 30 across, 39 down: 2421, inside
    put_ship(st(), 3, 230, 140);  // 30 across, 40 down: exactly 50, spared
    put_ship(st(), 4, 200, 140);  // 40 away but already sunk
    sink(st(), 4);
    put_ship(st(), 5, 160, 100);  // 40 away
    shell(1, 200, 100);

    // Each ship its own roll: the flagship in full, the splashes at half.
    EXPECT_EQ(resolve({0.5f, 0, 0.5f}), 3);
    EXPECT_EQ(st().dmg, (std::array<whole, kShipSlots>{0, 30, 11, 0, 100, 15}));
    EXPECT_EQ(st().pnt[0], 0);
    EXPECT_EQ(g.sys.pauses.size(), 30u);
}

// A splash is half the rolled power, rounded once, halves to even.
TEST_F(Hits, BurstSplashRoundsHalfTheRollOnce) {
    struct Case {
        whole pow;
        float r;
        whole want;
    };
    const Case cases[] = {
        {30, 0, 11},    // 11.25
        {12, 0, 4},     // 4.5 to the even 4
        {11, 0.5f, 6},  // 5.5 to the even 6, where halving the rounded 11 gives 5
        {13, 0.5f, 6},  // 6.5 to the even 6
    };
    st().bullet_kind = 2;
    put_ship(st(), 2, 230, 100);
    const GameState base = g.st();
    const Controls base_ui = g.ui();
    for (const Case& c : cases) {
        g.st() = base;
        g.ui() = base_ui;
        st().pow[0] = c.pow;
        shell(1, 200, 100);
        EXPECT_EQ(resolve({0.5f, c.r}), 2);
        EXPECT_EQ(st().dmg[2], c.want) << "power " << c.pow << ", roll " << c.r;
    }
}

TEST_F(Hits, ThreeHitsKnockTheCentreSixtyDownWhileTheImageStopsAt190) {
    st().gun[0] = 3;
    st().hp[1] = 1000;
    put_ship(st(), 1, 200, 150);
    // Each hit pushes the flagship 20 down at once, onto the next shell.
    shell(1, 200, 150);
    shell(2, 200, 170);
    shell(3, 200, 190);
    Controls last;
    std::vector<float> tops;
    g.sys.on_pause = [&](int) {
        last = g.ui();
        tops.push_back(last.ship(1).top);
    };

    EXPECT_EQ(resolve({0.5f, 0.5f, 0.5f}), 3);
    EXPECT_EQ(st().dmg[1], 90);
    EXPECT_EQ(st().ship_y[1], 210);
    // Each hit sinks the image 2 pixels a frame from where the ship stood.
    std::vector<float> want_tops;
    for (int hit = 0; hit < 3; ++hit) {
        for (int f = 1; f <= 10; ++f)
            want_tops.push_back(std::min(142.0f + 20 * hit + 2 * f, 190.0f));
    }
    EXPECT_EQ(tops, want_tops);
    EXPECT_EQ(last.ship(1).top, 190);
    EXPECT_EQ(last.bomb.top, 182);
    EXPECT_EQ(last.bomb.left, 192);
    // The number stays where the ship stood when that hit began.
    EXPECT_EQ(last.dmgview.left, 192);
    EXPECT_EQ(last.dmgview.top, 182);
    EXPECT_TRUE(last.dmgview.visible);
    EXPECT_EQ(last.shipno2(1).top, 190);
    EXPECT_FALSE(g.ui().bomb.visible);
    EXPECT_FALSE(g.ui().dmgview.visible);
    // Ten frames of three times wait_ms for every hit.
    EXPECT_EQ(g.sys.pauses, std::vector<int>(30, 75));
}

TEST_F(Hits, SinkingPaysPointsAndTheScoreSaturates) {
    struct Case {
        const char* name;
        int t;
        whole score, points;
        bool sunk;
        whole want;
    };
    const Case cases[] = {
        {"an escort pays its points", 2, 100, 350, true, 450},
        {"an afloat ship pays nothing", 2, 100, 350, false, 100},
        {"the player's sinking doubles the score", 0, 500, 0, true, 1000},
        {"a doubled score sticks at the limit", 0, 20000, 0, true, kWholeMax},
        {"points stick at the limit", 1, 32700, 100, true, kWholeMax},
    };
    const GameState base = g.st();
    const Controls base_ui = g.ui();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.st() = base;
        g.ui() = base_ui;
        st().pnt[0] = c.score;
        if (c.t != 0) st().pnt[c.t] = c.points;
        st().dmg[c.t] = c.sunk ? 100 : 99;
        check_sunk(g.form, c.t);
        EXPECT_EQ(st().pnt[0], c.want);
        EXPECT_EQ(g.ui().ship(c.t).visible, !c.sunk);
        EXPECT_EQ(g.ui().shipno2(c.t).visible, !c.sunk);
        if (c.sunk) {
            EXPECT_EQ(g.ui().shippntview.caption, "得点 " + std::to_string(c.want));
        }
    }
}

}  // namespace
}  // namespace cirrovane::testing
