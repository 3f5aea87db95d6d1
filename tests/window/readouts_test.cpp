/*
 * Tests the readout helpers by loading a fresh TestGame, setting GameState fields directly,
 * calling show_status, show_ship_labels or show_turn on the form, then checking captions and
 * colours on the controls. Ship index 0 is the one show_status reports.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "window/readouts.h"

namespace cirrovane::testing {
namespace {

TEST(ShowStatus, WritesEveryReadout) {
    TestGame game;
    game.load();
    GameState& st = game.st();
    st.hp[0] = 150;
    st.dmg[0] = 20;
    st.pow[0] = 35;
    st.spd[0] = 40;
    st.rng[0] = 180;
    st.gun[0] = 3;
    st.fuel[0] = 12;
    st.ammo[1] = 4;
    st.ammo[2] = 0;
    st.repkit_count = 2;
    st.boost_count = 10;
    st.pnt[0] = -5;
    show_status(game.form);
    const Controls& ui = game.ui();
    // The durability readout shows hp minus dmg, not hp itself: 150 - 20 gives 130.
    EXPECT_EQ(ui.view_hp.caption, "耐久 130");
    EXPECT_EQ(ui.view_pow.caption, "威力 35");
    EXPECT_EQ(ui.view_spd.caption, "船速 40");
    EXPECT_EQ(ui.view_rng.caption, "射程 180");
    EXPECT_EQ(ui.view_gun.caption, "砲数 3");
    EXPECT_EQ(ui.view_fuel.caption, "燃料 12");
    EXPECT_EQ(ui.bullet(1).caption, "飛燕弾 4");
    EXPECT_EQ(ui.bullet(2).caption, "炸裂弾 0");
    EXPECT_EQ(ui.repairkit.caption, "修理キット 2");
    EXPECT_EQ(ui.boostuse.caption, "ブースター 10");
    // Negative scores are written as they are, with their sign.
    EXPECT_EQ(ui.shippntview.caption, "得点 -5");
}

TEST(ShowStatus, TurnsRedAtTheThresholds) {
    struct Case {
        int hp, dmg, fuel;
        Rgb hp_colour, fuel_colour;
    };
    // Durability turns red once what is left falls below a fifth of hp (19 of 100, or 30 of 153,
    // since 153/5 is 30.6). Fuel turns red below 10.
    const Case cases[] = {
        {100, 80, 10, kBlack, kBlack},  // 20 of 100 left, fuel 10
        {100, 81, 9, kRed, kRed},       // 19 left, fuel 9
        {153, 122, 1, kBlack, kRed},    // 31 of 153 left is more than a fifth
        {153, 123, 0, kRed, kRed},      // 30 left is less
        {100, 0, 0, kBlack, kRed},      // undamaged, tank empty
        {100, 100, 30, kRed, kBlack},   // sunk
    };
    for (const Case& c : cases) {
        // Each case loads its own game so colours from an earlier case cannot carry over.
        TestGame game;
        game.load();
        game.st().hp[0] = static_cast<whole>(c.hp);
        game.st().dmg[0] = static_cast<whole>(c.dmg);
        game.st().fuel[0] = static_cast<whole>(c.fuel);
        show_status(game.form);
        EXPECT_EQ(game.ui().view_hp.fore_color, c.hp_colour) << c.dmg << " of " << c.hp;
        EXPECT_EQ(game.ui().view_fuel.fore_color, c.fuel_colour) << "fuel " << c.fuel;
    }
}

TEST(ShowShipLabels, MarksPlayerAndFlagshipAndWritesHiddenSlots) {
    TestGame game;
    game.load();
    GameState& st = game.st();
    st.hp[1] = 90;
    st.dmg[1] = 95;
    st.fuel[1] = 24;
    st.hp[5] = 0;
    st.fuel[5] = 0;
    st.hp[3] = 160;
    st.dmg[3] = 10;
    st.fuel[3] = 7;
    show_ship_labels(game.form);
    // Ship 0 keeps its loaded values, which show 100 left and fuel 30.
    EXPECT_EQ(game.ui().shipno2(0).caption, "▲0(100/30)");
    // A marker prefixes ships 0 and 1 only. What is left is not clamped, so 90 - 95 shows as -5.
    EXPECT_EQ(game.ui().shipno2(1).caption, "▲1(-5/24)");
    EXPECT_EQ(game.ui().shipno2(3).caption, "3(150/7)");
    // A slot with zero hp still gets its label written.
    EXPECT_EQ(game.ui().shipno2(5).caption, "5(0/0)");
}

TEST(ShowTurn, WritesTheCounter) {
    TestGame game;
    game.load();
    game.st().turn = 12;
    show_turn(game.form);
    EXPECT_EQ(game.ui().turnview.caption, "ターン 12");
}

}  // namespace
}  // namespace cirrovane::testing
