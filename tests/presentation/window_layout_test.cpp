/*
 * Checks the widget plan the window is built from against the screen model composed from it.
 * Captions are compared twice, in the static plan from plan_of and in initial_screen(), so a
 * caption changed in only one of them fails. The refit buttons are checked against the items they
 * buy in both directions, and controls with an empty caption are checked for the name a screen
 * reader gives them. Last, a session started on a fixed seed is checked for the readouts a new
 * game shows.
 */
#include "layout/window_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/compose.h"
#include "test_session.h"

namespace cirrovane::testing {
namespace {

// Every caption the window is built with, before a game is shown in it. The
// two menu items of saving and loading have an ideographic space between
// their characters, and the refit panel a half-width middle dot.
TEST(Layout, EveryControlAndMenuIsBuiltWithItsCaption) {
    const struct {
        Widget widget;
        const char* caption;
    } controls[] = {
        {Widget::BattleFrame, "ステージ 1"},
        {Widget::BattleArea, ""},
        {Widget::RefitPanel, "船体改造\uFF65強化"},
        {Widget::BuySwallowShell, "飛燕弾+1"},
        {Widget::BuyBurstShell, "炸裂弾+1"},
        {Widget::BuyBooster, "ブースター"},
        {Widget::BuyRepairKit, "修理キット"},
        {Widget::BuyDurability, "耐久+50"},
        {Widget::BuyFuel, "燃料+20"},
        {Widget::BuySpeed, "船速+5"},
        {Widget::NextStage, "次のステージへ"},
        {Widget::BuyPower, "威力+5"},
        {Widget::BuyRange, "射程+20"},
        {Widget::BuyGun, "砲数+1"},
        {Widget::ConfirmPurchase, "決定"},
        {Widget::ItemDescription, "説明"},
        {Widget::ControlPanel, ""},
        {Widget::UseBooster, "ブースター 0"},
        {Widget::UseRepairKit, "修理キット 0"},
        {Widget::OrderPrompt, "移動指令"},
        {Widget::NormalShell, "通常弾"},
        {Widget::SwallowShell, "飛燕弾 0"},
        {Widget::BurstShell, "炸裂弾 0"},
        {Widget::TurnReadout, "ターン 1"},
        {Widget::DurabilityReadout, "耐久"},
        {Widget::FuelReadout, "燃料"},
        {Widget::SpeedReadout, "船速"},
        {Widget::ScoreReadout, "得点 0"},
        {Widget::PowerReadout, "威力"},
        {Widget::RangeReadout, "射程"},
        {Widget::GunsReadout, "砲数"},
        {Widget::StartOver, "最初から"},
        {Widget::Quit, "終了"},
    };
    // The table must have as many rows as kWidgets, so a widget added to the plan without a row
    // here fails to compile.
    static_assert(std::size(controls) == kWidgets);
    const ScreenModel screen = initial_screen();
    for (const auto& c : controls) {
        // Wrapping the expected caption in std::string makes the comparison one of characters
        // rather than of pointers.
        EXPECT_EQ(plan_of(c.widget).caption, std::string(c.caption))
            << plan_of(c.widget).object_name;
        EXPECT_EQ(screen[c.widget].caption, c.caption) << plan_of(c.widget).object_name;
    }
    // Before any game is shown, the normal shell option starts checked and the refit panel and its
    // confirm button start hidden.
    EXPECT_TRUE(screen[Widget::NormalShell].checked);
    EXPECT_FALSE(screen[Widget::RefitPanel].shown);
    EXPECT_FALSE(screen[Widget::ConfirmPurchase].shown);

    EXPECT_EQ(std::string(kWindowTitle), "Cirrovane");
}

// A screen reader names a control by its caption, or by its role while the
// caption is empty.
TEST(Layout, ControlsWithoutACaptionAreSpokenOfByTheirRole) {
    const ScreenModel screen = initial_screen();
    // The battle area and the control panel have empty captions in the table above, so each is
    // spoken of by its role.
    EXPECT_EQ(screen[Widget::BattleArea].spoken_name, "戦闘空域");
    EXPECT_EQ(screen[Widget::ControlPanel].spoken_name, "操作パネル");
    // The confirm button has a caption, so its spoken name is that caption even though it starts
    // hidden.
    EXPECT_EQ(screen[Widget::ConfirmPurchase].spoken_name, "決定");
}

TEST(Layout, EachRefitButtonBuysTheItemItsCaptionNames) {
    const struct {
        Widget button;
        RefitItem item;
    } buttons[] = {
        {Widget::BuyDurability, RefitItem::Durability},
        {Widget::BuyPower, RefitItem::Power},
        {Widget::BuyRange, RefitItem::Range},
        {Widget::BuySpeed, RefitItem::Speed},
        {Widget::BuyGun, RefitItem::Gun},
        {Widget::BuyFuel, RefitItem::Fuel},
        {Widget::BuySwallowShell, RefitItem::SwallowShell},
        {Widget::BuyBurstShell, RefitItem::BurstShell},
        {Widget::BuyRepairKit, RefitItem::RepairKit},
        {Widget::BuyBooster, RefitItem::Booster},
    };
    // Checking both item_bought_by and buy_button_for makes the mapping a round trip for each of
    // the ten refit buttons.
    for (const auto& b : buttons) {
        EXPECT_EQ(item_bought_by(b.button), b.item) << plan_of(b.button).object_name;
        EXPECT_EQ(buy_button_for(b.item), b.button) << plan_of(b.button).object_name;
    }
    // Buttons on the refit panel that buy nothing, such as confirm and next stage, map to no item.
    EXPECT_EQ(item_bought_by(Widget::ConfirmPurchase), std::nullopt);
    EXPECT_EQ(item_bought_by(Widget::NextStage), std::nullopt);
    // Each shell kind maps to its own option in the control panel.
    EXPECT_EQ(option_for(ShellKind::Normal), Widget::NormalShell);
    EXPECT_EQ(option_for(ShellKind::Swallow), Widget::SwallowShell);
    EXPECT_EQ(option_for(ShellKind::Burst), Widget::BurstShell);
}

// What the player first sees: a new game's readouts, the battle frame and
// the player's label, the normal speed checked.
TEST(Layout, TheStartShowsTheNewGamesReadouts) {
    // A fixed seed makes the new game, and so every caption below, the same on each run.
    TestSession game(1);
    game.start();
    const ScreenModel& screen = game.screen();
    const struct {
        Widget widget;
        const char* caption;
    } captions[] = {
        {Widget::BattleFrame, "ステージ 1"},    {Widget::OrderPrompt, "移動指令"},
        {Widget::TurnReadout, "ターン 1"},      {Widget::DurabilityReadout, "耐久 100"},
        {Widget::PowerReadout, "威力 30"},      {Widget::SpeedReadout, "船速 30"},
        {Widget::RangeReadout, "射程 160"},     {Widget::GunsReadout, "砲数 1"},
        {Widget::FuelReadout, "燃料 30"},       {Widget::NormalShell, "通常弾"},
        {Widget::SwallowShell, "飛燕弾 3"},     {Widget::BurstShell, "炸裂弾 3"},
        {Widget::UseRepairKit, "修理キット 3"}, {Widget::UseBooster, "ブースター 3"},
        {Widget::ScoreReadout, "得点 0"},       {Widget::ItemDescription, "説明"},
    };
    // Unlike the built captions, these readouts carry the new game's starting values after their
    // names.
    for (const auto& c : captions)
        EXPECT_EQ(screen[c.widget].caption, c.caption) << plan_of(c.widget).object_name;
    EXPECT_TRUE(screen[Widget::BattleFrame].shown);
    EXPECT_FALSE(screen[Widget::RefitPanel].shown);
    EXPECT_TRUE(screen[Widget::NormalShell].checked);
    EXPECT_EQ(screen.speed_checked, AnimationSpeed::Normal);
    // The player's label text is checked as a whole string, which is the same string whose width
    // the label spacing test measures.
    EXPECT_EQ(screen.battle.ship_labels[kPlayer].text, "▲0(100/30)");
    // The board already holds its text while hidden, so showing it later needs no new caption.
    EXPECT_EQ(screen.battle.board.text, "Game Over");
    EXPECT_FALSE(screen.battle.board.shown);
}

}  // namespace
}  // namespace cirrovane::testing
