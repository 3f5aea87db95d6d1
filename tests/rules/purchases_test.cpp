/*
 * Exercises the refit screen through select_item and then confirm_purchase, the order the
 * fixture's buy helper keeps. Each test starts from a fresh game on the refit screen with prices
 * set by update_prices. It then checks the field raised, the score paid and the growing prices. A
 * refused purchase must leave the whole state equal to what it was, and the selected item outlives
 * purchases and stage changes.
 */
#include "refit/purchases.h"

#include <gtest/gtest.h>

#include <array>

#include "battle_field.h"
#include "state/prices.h"

namespace cirrovane::testing {
namespace {

using Prices = std::array<int, 5>;

// A new game on the refit screen, as after a stage clear.
class Refit : public ::testing::Test {
  protected:
    // Replaced on each SetUp call; the table-driven tests call SetUp again for each row so every
    // row starts from this same fresh state.
    GameState state;

    void SetUp() override {
        state = started_game();
        state.screen = Screen::Refit;
        // Computes the prices from the bought counts, so purchases are charged the starting prices
        // of 200, 800 and 100 that the tables assume.
        update_prices(state);
    }
    // Selecting comes first because confirm_purchase buys whatever is selected, and with nothing
    // selected it buys nothing.
    bool buy(RefitItem item) {
        select_item(state, item);
        return confirm_purchase(state);
    }
};

// Every limit on both sides: the last purchase that the score or the stock
// allows, and the first that it refuses.
TEST_F(Refit, EachLimitAllowsTheLastPurchaseAndRefusesTheNext) {
    using Field = whole& (*)(GameState&);
    // One row holds the item, the field it raises, that field and the score before, and both
    // after; a row whose want equals start is a refusal.
    struct Case {
        const char* name;
        RefitItem item;
        Field field;
        whole start, score;
        whole want, want_score;
    };
    // Each accessor returns a reference into the state, so one row can both seed the field and
    // read it back after the purchase.
    const Field durability = [](GameState& s) -> whole& { return player(s).durability; };
    const Field power = [](GameState& s) -> whole& { return player(s).power; };
    const Field range = [](GameState& s) -> whole& { return player(s).range; };
    const Field speed = [](GameState& s) -> whole& { return player(s).speed; };
    const Field guns = [](GameState& s) -> whole& { return player(s).guns; };
    const Field fuel = [](GameState& s) -> whole& { return player(s).fuel; };
    const Field swallow = [](GameState& s) -> whole& { return s.swallow_shells; };
    const Field burst = [](GameState& s) -> whole& { return s.burst_shells; };
    const Field kits = [](GameState& s) -> whole& { return s.repair_kits; };
    const Field boosters = [](GameState& s) -> whole& { return s.boosters; };
    using enum RefitItem;
    // Worked from the starting prices: durability at 200 adds 50 (100 to 150, score 200 to 0);
    // power and speed add 5, range adds 20; a gun costs 800; fuel adds 20 for 100; each stock item
    // adds 1 for 100. Stock stops at 10 and guns at 5, fuel has no cap, and 32760 + 50 saturates
    // at kWholeMax while still charging 200.
    const Case cases[] = {
        {"durability at its price", Durability, durability, 100, 200, 150, 0},
        {"durability one point short", Durability, durability, 100, 199, 100, 199},
        {"power at its price", Power, power, 30, 200, 35, 0},
        {"power one point short", Power, power, 30, 199, 30, 199},
        {"range at its price", Range, range, 160, 200, 180, 0},
        {"range one point short", Range, range, 160, 199, 160, 199},
        {"speed at its price", Speed, speed, 30, 200, 35, 0},
        {"speed one point short", Speed, speed, 30, 199, 30, 199},
        {"a gun at its price", Gun, guns, 1, 800, 2, 0},
        {"a gun one point short", Gun, guns, 1, 799, 1, 799},
        {"fuel at its price", Fuel, fuel, 30, 100, 50, 0},
        {"fuel one point short", Fuel, fuel, 30, 99, 30, 99},
        {"a swallow shell at its price", SwallowShell, swallow, 3, 100, 4, 0},
        {"a swallow shell one point short", SwallowShell, swallow, 3, 99, 3, 99},
        {"a burst shell at its price", BurstShell, burst, 3, 100, 4, 0},
        {"a burst shell one point short", BurstShell, burst, 3, 99, 3, 99},
        {"a repair kit at its price", RepairKit, kits, 3, 100, 4, 0},
        {"a repair kit one point short", RepairKit, kits, 3, 99, 3, 99},
        {"a booster at its price", Booster, boosters, 3, 100, 4, 0},
        {"a booster one point short", Booster, boosters, 3, 99, 3, 99},
        {"the fifth gun", Gun, guns, 4, 5000, 5, 4200},
        {"a sixth gun", Gun, guns, 5, 5000, 5, 5000},
        {"the tenth swallow shell", SwallowShell, swallow, 9, 5000, 10, 4900},
        {"an eleventh swallow shell", SwallowShell, swallow, 10, 5000, 10, 5000},
        {"the tenth burst shell", BurstShell, burst, 9, 5000, 10, 4900},
        {"an eleventh burst shell", BurstShell, burst, 10, 5000, 10, 5000},
        {"the tenth repair kit", RepairKit, kits, 9, 5000, 10, 4900},
        {"an eleventh repair kit", RepairKit, kits, 10, 5000, 10, 5000},
        {"the tenth booster", Booster, boosters, 9, 5000, 10, 4900},
        {"an eleventh booster", Booster, boosters, 10, 5000, 10, 5000},
        {"fuel has no limit", Fuel, fuel, 32000, 5000, 32020, 4900},
        {"a stat sticks at the limit", Durability, durability, 32760, 5000, kWholeMax, 4800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp is rerun by hand because the fixture runs it only once for the whole test.
        SetUp();
        c.field(state) = c.start;
        state.score = c.score;
        select_item(state, c.item);
        // Taken after the selection, so a refused purchase is compared against a state that
        // already offers the item.
        const GameState before = state;
        const bool bought = confirm_purchase(state);

        // A purchase counts as made exactly when the field moved, so every refusal row must keep
        // want equal to start.
        EXPECT_EQ(bought, c.want != c.start);
        EXPECT_EQ(c.field(state), c.want);
        EXPECT_EQ(state.score, c.want_score);
        if (!bought) {
            EXPECT_EQ(state, before) << "a refused purchase changed the game";
        }
        // The item stays offered, bought or not.
        EXPECT_EQ(state.selected_item, c.item);
    }
}

TEST_F(Refit, EachGrowingPriceRisesWithItsOwnPurchasesOnly) {
    struct Case {
        RefitItem item;
        bool grows;
        // The prices after one purchase, then after a second.
        Prices once, twice;
    };
    using enum RefitItem;
    const Case cases[] = {
        {Durability, true, {300, 200, 200, 200, 800}, {400, 200, 200, 200, 800}},
        {Power, true, {200, 300, 200, 200, 800}, {200, 400, 200, 200, 800}},
        {Range, true, {200, 200, 300, 200, 800}, {200, 200, 400, 200, 800}},
        {Speed, true, {200, 200, 200, 300, 800}, {200, 200, 200, 400, 800}},
        {Gun, true, {200, 200, 200, 200, 1200}, {200, 200, 200, 200, 1600}},
        // The fixed prices move nothing.
        {Fuel, false, {200, 200, 200, 200, 800}, {200, 200, 200, 200, 800}},
        {SwallowShell, false, {200, 200, 200, 200, 800}, {200, 200, 200, 200, 800}},
        {BurstShell, false, {200, 200, 200, 200, 800}, {200, 200, 200, 200, 800}},
        {RepairKit, false, {200, 200, 200, 200, 800}, {200, 200, 200, 200, 800}},
        {Booster, false, {200, 200, 200, 200, 800}, {200, 200, 200, 200, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        SetUp();
        // 30000 covers two purchases of any item, so only the pricing, never the score, can make
        // these purchases fail.
        state.score = 30000;
        ASSERT_TRUE(buy(c.item));
        // Each purchase raises a stat's price by 100 and the gun's by 400: durability goes 200,
        // 300, 400 while the other prices stay.
        EXPECT_EQ(growing_prices(state), c.once);
        ASSERT_TRUE(buy(c.item));
        EXPECT_EQ(growing_prices(state), c.twice);
        // Only the growing items count their purchases; a fixed-price item leaves its count at 0.
        EXPECT_EQ(state.bought[index_of(c.item)], c.grows ? 2 : 0);
        for (RefitItem fixed : {Fuel, SwallowShell, BurstShell, RepairKit, Booster})
            EXPECT_EQ(price_of(state, fixed), 100) << static_cast<int>(fixed);
    }
}

TEST_F(Refit, ThePriceFollowsTheCountOfPurchasesAndSaturates) {
    struct Case {
        whole bought;
        int price, gun_price;
    };
    // Stats cost 200 + 100 × bought and the gun 800 + 400 × bought, so 3 gives 500 and 2000. At 80
    // the gun would reach 32800, past kWholeMax, so it saturates while the stat price of 8200
    // still fits.
    const Case cases[] = {
        {0, 200, 800},
        {3, 500, 2000},
        {79, 8100, 32400},
        {80, 8200, kWholeMax},
        {kWholeMax, kWholeMax, kWholeMax},
    };
    for (const Case& c : cases) {
        for (RefitItem item : {RefitItem::Durability, RefitItem::Power, RefitItem::Range,
                               RefitItem::Speed, RefitItem::Gun})
            state.bought[index_of(item)] = c.bought;
        update_prices(state);
        EXPECT_EQ(growing_prices(state), (Prices{c.price, c.price, c.price, c.price, c.gun_price}))
            << c.bought << " bought";
    }
}

// The fixture selects nothing, so confirming finds no item and must change nothing, even though
// the score could pay.
TEST_F(Refit, ConfirmingWithNothingOfferedBuysNothing) {
    state.score = 5000;
    const GameState before = state;
    EXPECT_FALSE(confirm_purchase(state));
    EXPECT_EQ(state, before);
}

TEST_F(Refit, TheNextStageStartsInBattleAtTurnOneWaitingForAMoveOrder) {
    state.stage = 4;
    state.turn = 7;
    state.phase = Phase::GameOver;
    select_item(state, RefitItem::Durability);
    // next_stage keeps the stage number itself, sets turn 1 and the Move phase, and leaves
    // GameOver behind.
    next_stage(state);
    EXPECT_EQ(state.screen, Screen::Battle);
    EXPECT_EQ(state.stage, 4);
    EXPECT_EQ(state.turn, 1);
    EXPECT_EQ(state.phase, Phase::Move);
    // What was offered stays offered, until the next refit screen and beyond.
    EXPECT_EQ(state.selected_item, RefitItem::Durability);
    ScriptedRandom random(1);
    new_game(state, random);
    EXPECT_EQ(state.selected_item, RefitItem::Durability);
}

}  // namespace
}  // namespace cirrovane::testing
