/*
 * Tests the refit screen through its click handlers on a loaded TestGame, reading the GameState
 * and the visible widgets afterwards. Buying takes two clicks in order: an item button selects the
 * item, filling the description caption, setting enhans_key and showing the confirm button;
 * kettei_click then buys it or refuses it. The table-driven tests call SetUp again at the top of
 * each case, so every case starts from a fresh load. They cover the captions, the point and stock
 * limits, how prices grow with purchase counts and saturate, and what survives or resets when the
 * screen closes.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "refit/refit_screen.h"

namespace cirrovane::testing {
namespace {

// A game on the refit screen, as after a stage clear.
struct RefitTest : ::testing::Test {
    TestGame game;
    // update_prices fills the price fields from the loaded purchase counts before any click reads
    // them.
    void SetUp() override {
        game.load();
        game.ui().sky.visible = false;
        game.ui().shipablup.visible = true;
        update_prices(game.st());
    }
    GameState& st() { return game.st(); }
    // The item click comes first because kettei_click acts on the item that the last click
    // selected.
    void buy(ClickHandler item) {
        item(game.form);
        kettei_click(game.form);
    }
};

TEST_F(RefitTest, ItemButtonsShowTitlePriceAndDescription) {
    struct Case {
        ClickHandler click;
        const char* key;
        const char* caption;
    };
    const Case cases[] = {
        {hpup_click, "hp", "船体強化\r\n価格200\r\n耐久性を50上昇させます。"},
        {powup_click, "pow", "威力強化\r\n価格200\r\n砲弾の威力を5上昇させます。"},
        {rngup_click, "rng", "射程上昇\r\n価格200\r\n初速を上昇させ、射程を20延ばします。"},
        {spdup_click, "spd", "船速上昇\r\n価格200\r\nエンジン強化し、船速を5上昇させます。"},
        {gunup_click, "gun",
         "砲塔追加\r\n価格800\r\n砲塔を1つ増やし、飛ぶ弾の数を増やします（最大５まで）。"},
        {fuelup_click, "fuel", "給油\r\n価格100\r\n燃料を20補給します。"},
        {hienup_click, "hien",
         "飛燕弾購入\r\n価格100\r\nダメージ2倍の直線状に飛ぶ砲弾を購入します。"},
        {sakuup_click, "saku",
         "炸裂弾購入\r\n価格100\r\n周囲にもダメージ半分を与える砲弾を購入します。"},
        {repkitup_click, "rep",
         "修理キット購入\r\n価格100\r\nダメージ20%回復させるキットを購入します。"},
        {boostup_click, "boost",
         "ブースター購入\r\n価格100\r\n使用したターンに限り速度２倍になるブースターを購入します。"},
    };
    // Before any click the description shows its placeholder and the confirm button is hidden;
    // each item click replaces the caption and shows the button.
    EXPECT_EQ(game.ui().enhanscap.caption, "説明");
    EXPECT_FALSE(game.ui().kettei.visible);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.click(game.form);
        EXPECT_EQ(game.ui().enhanscap.caption, c.caption);
        EXPECT_EQ(st().enhans_key, c.key);
        EXPECT_TRUE(game.ui().kettei.visible);
    }
}

// Every limit on both sides: the last purchase that the score or the stock
// allows, and the first that it refuses.
TEST_F(RefitTest, EachLimitAllowsTheLastPurchaseAndRefusesTheNext) {
    struct Case {
        const char* name;
        ClickHandler click;
        // An accessor that returns a reference to the value an item changes, so one table covers
        // the per-ship arrays at index 0, the two ammo slots and the plain counters.
        whole& (*field)(GameState&);
        whole start, points;
        whole want, want_points;
    };
    const auto hp = [](GameState& s) -> whole& { return s.hp[0]; };
    const auto pow = [](GameState& s) -> whole& { return s.pow[0]; };
    const auto rng = [](GameState& s) -> whole& { return s.rng[0]; };
    const auto spd = [](GameState& s) -> whole& { return s.spd[0]; };
    const auto gun = [](GameState& s) -> whole& { return s.gun[0]; };
    const auto fuel = [](GameState& s) -> whole& { return s.fuel[0]; };
    const auto hien = [](GameState& s) -> whole& { return s.ammo[1]; };
    const auto saku = [](GameState& s) -> whole& { return s.ammo[2]; };
    const auto rep = [](GameState& s) -> whole& { return s.repkit_count; };
    const auto boost = [](GameState& s) -> whole& { return s.boost_count; };
    // Each item is tried at exactly its price and then one point short. For example, hp 100 with
    // 200 points becomes 150 with 0 left, while 199 points buys nothing. The stock cases give 5000
    // points so that only the cap can refuse: a fifth gun costs 800 (5000 → 4200), a sixth is
    // refused, and shells, kits and boosters stop at 10.
    const Case cases[] = {
        {"hp at its price", hpup_click, hp, 100, 200, 150, 0},
        {"hp one point short", hpup_click, hp, 100, 199, 100, 199},
        {"pow at its price", powup_click, pow, 30, 200, 35, 0},
        {"pow one point short", powup_click, pow, 30, 199, 30, 199},
        {"rng at its price", rngup_click, rng, 160, 200, 180, 0},
        {"rng one point short", rngup_click, rng, 160, 199, 160, 199},
        {"spd at its price", spdup_click, spd, 30, 200, 35, 0},
        {"spd one point short", spdup_click, spd, 30, 199, 30, 199},
        {"gun at its price", gunup_click, gun, 1, 800, 2, 0},
        {"gun one point short", gunup_click, gun, 1, 799, 1, 799},
        {"fuel at its price", fuelup_click, fuel, 30, 100, 50, 0},
        {"fuel one point short", fuelup_click, fuel, 30, 99, 30, 99},
        {"hien at its price", hienup_click, hien, 3, 100, 4, 0},
        {"hien one point short", hienup_click, hien, 3, 99, 3, 99},
        {"saku at its price", sakuup_click, saku, 3, 100, 4, 0},
        {"saku one point short", sakuup_click, saku, 3, 99, 3, 99},
        {"rep at its price", repkitup_click, rep, 3, 100, 4, 0},
        {"rep one point short", repkitup_click, rep, 3, 99, 3, 99},
        {"boost at its price", boostup_click, boost, 3, 100, 4, 0},
        {"boost one point short", boostup_click, boost, 3, 99, 3, 99},
        {"the fifth gun", gunup_click, gun, 4, 5000, 5, 4200},
        {"a sixth gun", gunup_click, gun, 5, 5000, 5, 5000},
        {"the tenth swallow shell", hienup_click, hien, 9, 5000, 10, 4900},
        {"an eleventh swallow shell", hienup_click, hien, 10, 5000, 10, 5000},
        {"the tenth burst shell", sakuup_click, saku, 9, 5000, 10, 4900},
        {"an eleventh burst shell", sakuup_click, saku, 10, 5000, 10, 5000},
        {"the tenth repair kit", repkitup_click, rep, 9, 5000, 10, 4900},
        {"an eleventh repair kit", repkitup_click, rep, 10, 5000, 10, 5000},
        {"the tenth booster", boostup_click, boost, 9, 5000, 10, 4900},
        {"an eleventh booster", boostup_click, boost, 10, 5000, 10, 5000},
        {"fuel has no limit", fuelup_click, fuel, 32000, 5000, 32020, 4900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's own SetUp ran once for the whole test, so rerunning it resets the game and
        // the prices before each case.
        SetUp();
        c.field(st()) = c.start;
        st().pnt[0] = c.points;
        c.click(game.form);
        // The snapshot is taken after the item click and before confirming, so equality below
        // means that a refused confirm changed nothing in the game state.
        const GameState before = st();
        kettei_click(game.form);

        EXPECT_EQ(c.field(st()), c.want);
        EXPECT_EQ(st().pnt[0], c.want_points);
        if (c.want == c.start) {
            EXPECT_EQ(st(), before) << "a refused purchase changed the game";
        }
        // Bought or refused, the description is cleared, and nothing is said.
        EXPECT_EQ(game.ui().enhanscap.caption, "");
        EXPECT_FALSE(game.ui().kettei.visible);
        EXPECT_TRUE(game.sys.boxes.empty());
        // The score and gun labels are refreshed on every confirm, bought or refused: they show
        // the points left and the gun count afterwards.
        EXPECT_EQ(game.ui().shippntview.caption, "得点 " + std::to_string(c.want_points));
        EXPECT_EQ(game.ui().view_gun.caption, "砲数 " + std::to_string(st().gun[0]));
    }
}

TEST_F(RefitTest, EachGrowingPriceRisesWithItsOwnPurchasesOnly) {
    struct Case {
        ClickHandler click;
        // nullptr marks the fixed-price items, whose purchase count is not checked here.
        whole GameState::*bought;
        // price_hp, price_pow, price_rng, price_spd, price_gun after one
        // purchase, then after a second.
        std::array<int, 5> once, twice;
    };
    // A growing price rises by 100 with each purchase of its own item (200 → 300 → 400), and the
    // gun's price by 400 (800 → 1200 → 1600), while the other four prices stay where they were.
    const Case cases[] = {
        {hpup_click, &GameState::bought_hp, {300, 200, 200, 200, 800}, {400, 200, 200, 200, 800}},
        {powup_click, &GameState::bought_pow, {200, 300, 200, 200, 800}, {200, 400, 200, 200, 800}},
        {rngup_click, &GameState::bought_rng, {200, 200, 300, 200, 800}, {200, 200, 400, 200, 800}},
        {spdup_click, &GameState::bought_spd, {200, 200, 200, 300, 800}, {200, 200, 200, 400, 800}},
        {gunup_click,
         &GameState::bought_gun,
         {200, 200, 200, 200, 1200},
         {200, 200, 200, 200, 1600}},
        // The fixed prices move nothing.
        {fuelup_click, nullptr, {200, 200, 200, 200, 800}, {200, 200, 200, 200, 800}},
        {boostup_click, nullptr, {200, 200, 200, 200, 800}, {200, 200, 200, 200, 800}},
    };
    const auto prices = [this] {
        return std::array<int, 5>{st().price_hp, st().price_pow, st().price_rng, st().price_spd,
                                  st().price_gun};
    };
    for (const Case& c : cases) {
        SetUp();
        // With 30000 points neither purchase can be refused for its price.
        st().pnt[0] = 30000;
        buy(c.click);
        EXPECT_EQ(prices(), c.once);
        buy(c.click);
        EXPECT_EQ(prices(), c.twice);
        if (c.bought != nullptr) {
            EXPECT_EQ(st().*c.bought, 2);
        }
        // The five fixed prices stay at 100 whatever has been bought.
        EXPECT_EQ((std::array<int, 5>{st().price_fuel, st().price_hien, st().price_saku,
                                      st().price_rep, st().price_boost}),
                  (std::array<int, 5>{100, 100, 100, 100, 100}));
    }
}

TEST_F(RefitTest, ThePriceFollowsTheCountOfPurchasesAndSaturates) {
    struct Case {
        whole bought;
        whole price, gun_price;
    };
    // The expected prices are 200 + 100 × bought, and 800 + 400 × bought for a gun: 3 gives 500
    // and 2000, 79 gives 8100 and 32400. At 80 the gun's 32800 is past the limit and it saturates
    // at kWholeMax, while the others still read 8200.
    const Case cases[] = {
        {0, 200, 800},
        {3, 500, 2000},
        {79, 8100, 32400},
        {80, 8200, kWholeMax},
        {kWholeMax, kWholeMax, kWholeMax},
    };
    for (const Case& c : cases) {
        // All five counts are overwritten before update_prices runs, so no case depends on the one
        // before it without a fresh SetUp.
        st().bought_hp = st().bought_pow = st().bought_spd = st().bought_rng = st().bought_gun =
            c.bought;
        update_prices(st());
        EXPECT_EQ((std::array<int, 5>{st().price_hp, st().price_pow, st().price_rng, st().price_spd,
                                      st().price_gun}),
                  (std::array<int, 5>{c.price, c.price, c.price, c.price, c.gun_price}))
            << c.bought << " bought";
    }
}

TEST_F(RefitTest, ASelectedItemStaysOnDisplayAcrossScreens) {
    hpup_click(game.form);
    const std::string shown = game.ui().enhanscap.caption;
    // Closing the refit screen and clicking restart leaves the selection intact: the caption, the
    // confirm button and enhans_key all come back unchanged.
    shipablup_close_click(game.form);
    game.ui().restartbutton.click(game.form);
    EXPECT_EQ(game.ui().enhanscap.caption, shown);
    EXPECT_TRUE(game.ui().kettei.visible);
    EXPECT_EQ(st().enhans_key, "hp");
}

TEST_F(RefitTest, NextStageStartsAtTurnOne) {
    // Turn 7 and a game-over mode show that closing the refit screen resets the turn to 1 and the
    // mode to "move", while stage 4 is kept and shown on the sky caption.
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
