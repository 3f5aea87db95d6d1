#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "layout/zoom_policy.h"
#include "state/game_state.h"

namespace cirrovane {

// The window's menus, as data: each front end builds its menu bar from these
// tables and, when an item is chosen or its key pressed, asks what it does.

enum class Menu : std::uint8_t { Data, Speed, View };

inline constexpr const char* kDataMenu = "データ";
inline constexpr const char* kStartOverItem = "最初から";
inline constexpr const char* kLoadItem = "読　込";
inline constexpr const char* kSaveItem = "保　存";
inline constexpr const char* kQuitItem = "終了";
// Where the save can move between the game and a file of the player's: a
// front end whose save is not a file the player sees (a browser's) writes it
// to one, and reads one in through the same load.
inline constexpr const char* kExportItem = "ファイルへ書出し";
inline constexpr const char* kImportItem = "ファイルから読込み";
// The speed of the animation, 遅 to 速.
inline constexpr const char* kSpeedMenu = "速度";
// The whole window at one to four times its size.
inline constexpr const char* kViewMenu = "表示";

enum class MenuItem : std::uint8_t {
    StartOver,
    Load,
    Save,
    Export,
    Import,
    Quit,
    SpeedSlow,
    SpeedRatherSlow,
    SpeedNormal,
    SpeedRatherFast,
    SpeedFast,
    Zoom1,
    Zoom2,
    Zoom3,
    Zoom4,
    ZoomIn,
    ZoomOut,
};
inline constexpr std::size_t kMenuItems = 17;

struct MenuPlan {
    Menu menu;
    const char* caption;
    const char* object_name;
};

struct MenuItemPlan {
    MenuItem item;
    Menu menu;
    // Empty for a key without an item of its own: larger and smaller, as in
    // most programs.
    const char* caption;
    const char* object_name;
    const char* spoken;  // what a screen reader calls it
    // The keys that choose it with Ctrl (⌘ on a Mac): the first is the one the
    // menu shows; 0 for none.
    std::array<char, 2> keys{};
    bool separated = false;  // a line above it sets it apart from the items before
    bool checkable = false;
    // Moving the save between the game and a file of the player's: only where
    // the save is not a file the player sees (a browser's).
    bool file_transfer = false;
};

std::span<const MenuPlan> menu_bar();
std::span<const MenuItemPlan> menu_items();  // in the order of their menus
const MenuItemPlan& plan_of(MenuItem item);

// "Ctrl+N", as the menu shows an item's key; empty for none.
std::string shortcut_text(const MenuItemPlan& plan);
// The speed menu's item of a speed, and the view menu's of a factor.
MenuItem item_of(AnimationSpeed speed);
MenuItem zoom_item(int zoom);  // zoom from 1 to kMostZoom
const char* animation_speed_caption(AnimationSpeed speed);
const char* zoom_caption(int zoom);  // "等倍", "2倍" …

// The item a key pressed with Ctrl chooses, if any; letters in either case.
std::optional<MenuItem> item_for_key(char key);

}  // namespace cirrovane
