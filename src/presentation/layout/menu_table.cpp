/*
 * The menu bar and its items as constant tables, with helpers that turn a speed, a zoom factor or
 * a Ctrl key into the item it chooses. plan_of finds an item by indexing kItems with index_of, so
 * kItems keeps the MenuItem order. The speed and zoom helpers count forward from the first speed
 * or zoom item, so those items must stay next to one another and in order.
 */
#include "layout/menu_table.h"

#include <algorithm>
#include <cctype>

#include "layout/window_layout.h"

namespace cirrovane {

namespace {

using I = MenuItem;
using M = Menu;

constexpr std::array<MenuPlan, 3> kMenuBar{{
    {M::Data, kDataMenu, "data_menu"},
    {M::Speed, kSpeedMenu, "speed_menu"},
    {M::View, kViewMenu, "view_menu"},
}};

// A speed item has no key, is checkable, and is spoken by its caption.
constexpr MenuItemPlan speed(I item, const char* caption, const char* name) {
    return {item, M::Speed, caption, name, caption, {}, false, true, false};
}

// A zoom item is checkable and at most one key; the second key slot stays 0.
constexpr MenuItemPlan zoom(I item, const char* caption, const char* name, char key = 0) {
    return {item, M::View, caption, name, caption, {key, 0}, false, true, false};
}

// Entries that stop early take the struct's defaults: not separated, not checkable, no file
// transfer.
constexpr std::array<MenuItemPlan, kMenuItems> kItems{{
    {I::StartOver, M::Data, kStartOverItem, "start_over_item", kStartOverItem, {'N', 0}},
    {I::Load, M::Data, kLoadItem, "load_item", "読込", {'O', 0}},
    {I::Save, M::Data, kSaveItem, "save_item", "保存", {'S', 0}},
    // Moving the save to and from a file stands apart from the game's own.
    {I::Export, M::Data, kExportItem, "export_item", kExportItem, {}, true, false, true},
    {I::Import, M::Data, kImportItem, "import_item", kImportItem, {}, false, false, true},
    // Leaving stands apart from the game's own commands.
    {I::Quit, M::Data, kQuitItem, "quit_item", kQuitItem, {'Q', 0}, true},
    speed(I::SpeedSlow, "遅", "speed_slow"),
    speed(I::SpeedRatherSlow, "やや遅", "speed_rather_slow"),
    speed(I::SpeedNormal, "普通", "speed_normal"),
    speed(I::SpeedRatherFast, "やや速", "speed_rather_fast"),
    speed(I::SpeedFast, "速", "speed_fast"),
    zoom(I::Zoom1, "等倍", "zoom_1", '0'),
    zoom(I::Zoom2, "2倍", "zoom_2"),
    zoom(I::Zoom3, "3倍", "zoom_3"),
    zoom(I::Zoom4, "4倍", "zoom_4"),
    // Ctrl+= is what a US keyboard sends for Ctrl++ without Shift.
    {I::ZoomIn, M::View, "", "zoom_in", "拡大", {'+', '='}},
    {I::ZoomOut, M::View, "", "zoom_out", "縮小", {'-', 0}},
}};

}  // namespace

std::span<const MenuPlan> menu_bar() { return kMenuBar; }

std::span<const MenuItemPlan> menu_items() { return kItems; }

const MenuItemPlan& plan_of(MenuItem item) { return kItems[index_of(item)]; }

MenuItem item_of(AnimationSpeed speed) {
    // The item lies as far past SpeedSlow as the speed is from the first speed, so AnimationSpeed
    // must list its speeds in the menu's order.
    return static_cast<MenuItem>(index_of(I::SpeedSlow) + index_of(speed));
}

MenuItem zoom_item(int zoom) {
    // A factor outside 1 to kMostZoom clamps to the nearer end; zoom 3 gives Zoom1 + 2, which is
    // Zoom3.
    return static_cast<MenuItem>(index_of(I::Zoom1) + std::clamp(zoom, 1, kMostZoom) - 1);
}

const char* animation_speed_caption(AnimationSpeed speed) {
    return plan_of(item_of(speed)).caption;
}

const char* zoom_caption(int zoom) { return plan_of(zoom_item(zoom)).caption; }

std::string shortcut_text(const MenuItemPlan& plan) {
    // Only the first key is shown, so ZoomIn reads "Ctrl++" and never "Ctrl+=".
    if (plan.keys[0] == 0) return {};
    return std::string("Ctrl+") + plan.keys[0];
}

std::optional<MenuItem> item_for_key(char key) {
    // Upper-casing lets 'n' find 'N' and leaves digits and signs as they are. Slots of 0 never
    // match, and the first item in table order wins.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    for (const MenuItemPlan& plan : kItems)
        for (const char k : plan.keys)
            if (k != 0 && k == upper) return plan.item;
    return std::nullopt;
}

}  // namespace cirrovane
