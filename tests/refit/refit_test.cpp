#include <gtest/gtest.h>

#include "game_fixture.h"
#include "refit/refit_screen.h"

namespace cirrovane::testing {
namespace {

// A game on the refit screen, as after a stage clear.
struct RefitTest : ::testing::Test {
    TestGame game;
    void SetUp() override {
        game.load();
        game.ui().sky.visible = false;
        game.ui().shipablup.visible = true;
        update_prices(game.st());
    }
    GameState& st() { return game.st(); }
    void buy(ClickHandler item) {
        item(game.form);
        kettei_click(game.form);
    }
};

TEST_F(RefitTest, ItemButtonShowsTitlePriceAndDescription) {
    EXPECT_EQ(game.ui().enhanscap.caption, "説明");
    gunup_click(game.form);
    EXPECT_EQ(game.ui().enhanscap.caption,
              "砲塔追加\r\n価格800\r\n砲塔を1つ増やし、飛ぶ弾の数を増やします（最大５まで）。");
    EXPECT_EQ(st().enhans_key, "gun");
    EXPECT_TRUE(game.ui().kettei.visible);
}

TEST_F(RefitTest, EachItemBuysItsEffect) {
    st().pnt[0] = 30000;
    const GameState before = st();
    buy(hpup_click);
    buy(powup_click);
    buy(rngup_click);
    buy(spdup_click);
    buy(gunup_click);
    buy(fuelup_click);
    buy(hienup_click);
    buy(sakuup_click);
    buy(repkitup_click);
    buy(boostup_click);
    EXPECT_EQ(st().hp[0], before.hp[0] + 50);
    EXPECT_EQ(st().pow[0], before.pow[0] + 5);
    EXPECT_EQ(st().rng[0], before.rng[0] + 20);
    EXPECT_EQ(st().spd[0], before.spd[0] + 5);
    EXPECT_EQ(st().gun[0], before.gun[0] + 1);
    EXPECT_EQ(st().fuel[0], before.fuel[0] + 20);
    EXPECT_EQ(st().ammo[1], 4);
    EXPECT_EQ(st().ammo[2], 4);
    EXPECT_EQ(st().repkit_count, 4);
    EXPECT_EQ(st().boost_count, 4);
    EXPECT_EQ(st().pnt[0], 30000 - 4 * 200 - 800 - 5 * 100);
    EXPECT_EQ((std::array<int, 5>{st().price_hp, st().price_pow, st().price_rng, st().price_spd,
                                  st().price_gun}),
              (std::array<int, 5>{300, 300, 300, 300, 1200}));
    EXPECT_EQ(game.ui().shippntview.caption, "得点 " + std::to_string(st().pnt[0]));
    EXPECT_EQ(game.ui().view_gun.caption, "砲数 2");
}

TEST_F(RefitTest, ExactPriceLeavesZeroAndPricesGrow) {
    st().pnt[0] = 200 + 300 + 400;
    buy(hpup_click);
    buy(hpup_click);
    buy(hpup_click);
    EXPECT_EQ(st().pnt[0], 0);
    EXPECT_EQ(st().hp[0], 250);
    EXPECT_EQ(st().bought_hp, 3);
    EXPECT_EQ(st().price_hp, 500);
}

TEST_F(RefitTest, RefusalsAreSilentButClearTheDisplay) {
    struct Case {
        const char* what;
        ClickHandler click;
        void (*prepare)(GameState&);
    };
    const Case cases[] = {
        {"too few points", hpup_click, [](GameState& s) { s.pnt[0] = 199; }},
        {"five guns", gunup_click, [](GameState& s) { s.gun[0] = 5; }},
        {"ten swallow shells", hienup_click, [](GameState& s) { s.ammo[1] = 10; }},
        {"ten burst shells", sakuup_click, [](GameState& s) { s.ammo[2] = 10; }},
        {"ten kits", repkitup_click, [](GameState& s) { s.repkit_count = 10; }},
        {"ten boosters", boostup_click, [](GameState& s) { s.boost_count = 10; }},
    };
    for (const Case& c : cases) {
        SetUp();
        st().pnt[0] = 10000;
        c.prepare(st());
        c.click(game.form);
        const GameState before = st();
        kettei_click(game.form);
        EXPECT_EQ(st(), before) << c.what;
        EXPECT_EQ(game.ui().enhanscap.caption, "") << c.what;
        EXPECT_FALSE(game.ui().kettei.visible) << c.what;
        EXPECT_TRUE(game.sys.boxes.empty()) << c.what;
    }
}

TEST_F(RefitTest, FuelHasNoLimit) {
    st().fuel[0] = 32000;
    st().pnt[0] = 500;
    buy(fuelup_click);
    EXPECT_EQ(st().fuel[0], 32020);
    buy(fuelup_click);
    buy(fuelup_click);
    EXPECT_EQ(st().fuel[0], 32060);
}

TEST_F(RefitTest, ASelectedItemStaysOnDisplayAcrossScreens) {
    hpup_click(game.form);
    const std::string shown = game.ui().enhanscap.caption;
    shipablup_close_click(game.form);
    game.ui().restartbutton.click(game.form);
    EXPECT_EQ(game.ui().enhanscap.caption, shown);
    EXPECT_TRUE(game.ui().kettei.visible);
    EXPECT_EQ(st().enhans_key, "hp");
}

TEST_F(RefitTest, NextStageStartsAtTurnOne) {
    st().stage = 4;
    st().turn = 7;
    st().mode = "gameover";
    shipablup_close_click(game.form);
    EXPECT_TRUE(game.ui().sky.visible);
    EXPECT_FALSE(game.ui().shipablup.visible);
    EXPECT_EQ(game.ui().sky.caption, "ステージ 4");
    EXPECT_EQ(st().turn, 1);
    EXPECT_EQ(st().mode, "move");
    EXPECT_EQ(game.ui().turnview.caption, "ターン 1");
}

}  // namespace
}  // namespace cirrovane::testing
