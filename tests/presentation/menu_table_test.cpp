/*
 * Checks the menu table against fixed expectations. Each MenuItem's plan must give its caption,
 * shortcut text, menu and a non-empty spoken text, under an object name no other item shares. The
 * menu bar must list the data, speed and view menus in that order. item_for_key maps Ctrl keys to
 * items, and order_of maps items to the orders they send. menu_states derives each item's checked
 * and enabled flags from the speed, a ViewZoom and a boolean that governs Export.
 */
#include "layout/menu_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "session/control_orders.h"
#include "session/live_game.h"

namespace cirrovane::testing {
namespace {

TEST(MenuTable, EachItemHasItsCaptionNameKeysAndOrder) {
    const struct {
        MenuItem item;
        const char *caption, *keys;
        Menu menu;
    } cases[] = {
        {MenuItem::StartOver, "最初から", "Ctrl+N", Menu::Data},
        {MenuItem::Load, "読\u3000込", "Ctrl+O", Menu::Data},
        {MenuItem::Save, "保\u3000存", "Ctrl+S", Menu::Data},
        {MenuItem::Export, "ファイルへ書出し", "", Menu::Data},
        {MenuItem::Import, "ファイルから読込み", "", Menu::Data},
        {MenuItem::Quit, "終了", "Ctrl+Q", Menu::Data},
        {MenuItem::SpeedSlow, "遅", "", Menu::Speed},
        {MenuItem::SpeedRatherSlow, "やや遅", "", Menu::Speed},
        {MenuItem::SpeedNormal, "普通", "", Menu::Speed},
        {MenuItem::SpeedRatherFast, "やや速", "", Menu::Speed},
        {MenuItem::SpeedFast, "速", "", Menu::Speed},
        {MenuItem::Zoom1, "等倍", "Ctrl+0", Menu::View},
        {MenuItem::Zoom4, "4倍", "", Menu::View},
        {MenuItem::ZoomIn, "", "Ctrl++", Menu::View},
        {MenuItem::ZoomOut, "", "Ctrl+-", Menu::View},
    };
    for (const auto& c : cases) {
        const MenuItemPlan& plan = plan_of(c.item);
        EXPECT_EQ(plan.item, c.item);
        EXPECT_EQ(std::string(plan.caption), c.caption);
        // Items without a shortcut must give an empty string, not a missing value.
        EXPECT_EQ(shortcut_text(plan), c.keys) << plan.object_name;
        EXPECT_EQ(plan.menu, c.menu) << plan.object_name;
        // The zoom-in and zoom-out items have empty captions, so their spoken text is what a
        // screen reader gets.
        EXPECT_NE(std::string(plan.spoken), "") << plan.object_name;
    }
    std::set<std::string> names;
    for (const MenuItemPlan& plan : menu_items())
        EXPECT_TRUE(names.insert(plan.object_name).second) << plan.object_name;
    // Every name was unique, so matching kMenuItems shows menu_items lists each item exactly once.
    EXPECT_EQ(names.size(), kMenuItems);
    EXPECT_EQ(std::string(menu_bar()[0].caption), "データ");
    EXPECT_EQ(std::string(menu_bar()[1].caption), "速度");
    EXPECT_EQ(std::string(menu_bar()[2].caption), "表示");
}

TEST(MenuTable, AKeyWithCtrlChoosesItsItemInEitherCase) {
    EXPECT_EQ(item_for_key('n'), MenuItem::StartOver);
    EXPECT_EQ(item_for_key('S'), MenuItem::Save);
    EXPECT_EQ(item_for_key('='), MenuItem::ZoomIn);
    // Both '=' and '+' reach ZoomIn, because '+' is usually typed with Shift on the '=' key.
    EXPECT_EQ(item_for_key('+'), MenuItem::ZoomIn);
    EXPECT_EQ(item_for_key('-'), MenuItem::ZoomOut);
    EXPECT_EQ(item_for_key('0'), MenuItem::Zoom1);
    EXPECT_EQ(item_for_key('w'), std::nullopt) << "the browser's own";
    EXPECT_EQ(item_for_key('1'), std::nullopt);
}

TEST(MenuTable, EachItemAsksForWhatItSays) {
    // std::get<Input> throws if order_of returns another alternative, so each line also checks
    // that these items send an Input.
    EXPECT_TRUE(std::holds_alternative<SaveGame>(std::get<Input>(order_of(MenuItem::Save))));
    EXPECT_TRUE(std::holds_alternative<LoadGame>(std::get<Input>(order_of(MenuItem::Load))));
    EXPECT_TRUE(std::holds_alternative<StartOver>(std::get<Input>(order_of(MenuItem::StartOver))));
    EXPECT_TRUE(std::holds_alternative<QuitGame>(std::get<Input>(order_of(MenuItem::Quit))));
    for (std::size_t s = 0; s < kAnimationSpeeds; ++s) {
        const auto speed = static_cast<AnimationSpeed>(s);
        const auto order = std::get<Input>(order_of(item_of(speed)));
        EXPECT_EQ(std::get<ChooseSpeed>(order).speed, speed);
    }
    // Each factor from 1 to kMostZoom has its own item, and that item asks for exactly that
    // factor.
    for (int z = 1; z <= kMostZoom; ++z)
        EXPECT_EQ(std::get<ChooseZoom>(order_of(zoom_item(z))).zoom, z);
    EXPECT_EQ(std::get<StepZoom>(order_of(MenuItem::ZoomIn)).by, 1);
    EXPECT_EQ(std::get<StepZoom>(order_of(MenuItem::ZoomOut)).by, -1);
    EXPECT_TRUE(std::holds_alternative<ExportSave>(std::get<Input>(order_of(MenuItem::Export))));
    // Import, unlike Export, comes back as its own alternative rather than wrapped in Input.
    EXPECT_TRUE(std::holds_alternative<ImportSave>(order_of(MenuItem::Import)));
}

TEST(MenuStates, CheckTheSpeedAndTheFactorShownAndEnableWhatFits) {
    ViewZoom zoom(2, 1);
    // Zoom 2 is shown within a fit of 3. So Zoom2 is checked and Zoom4, beyond the fit, is
    // disabled, while ZoomIn stays enabled.
    zoom.fit(3);
    const MenuStates states = menu_states(AnimationSpeed::RatherSlow, zoom, false);
    for (std::size_t i = 0; i < kMenuItems; ++i) {
        const auto item = static_cast<MenuItem>(i);
        const bool checked = item == MenuItem::SpeedRatherSlow || item == MenuItem::Zoom2;
        const bool enabled = item != MenuItem::Zoom4 && item != MenuItem::Export;
        EXPECT_EQ(states[i].checked, checked) << plan_of(item).object_name;
        EXPECT_EQ(states[i].enabled, enabled) << plan_of(item).object_name;
    }
    // With no speed known and the flag true, Export becomes enabled. Its state follows the third
    // argument.
    EXPECT_TRUE(menu_states(std::nullopt, zoom, true)[index_of(MenuItem::Export)].enabled);
}

}  // namespace
}  // namespace cirrovane::testing
