#include "window/menus.h"

#include <algorithm>
#include <string>
#include <utility>

#include "layout/window_layout.h"

namespace cirrovane::web {

namespace {

// The items' numbers on the page.
enum Item : int {
    kStartOver = 1,
    kLoad,
    kSave,
    kExport,
    kImport,
    kQuit,
    kFirstSpeed = 10,  // then one for each speed
    kFirstZoom = 20,   // then one for each factor, from 1
};

// The keys' numbers, as the page's key handler sends them.
enum Key : int {
    kKeyN = 1,
    kKeyO,
    kKeyS,
    kKeyQ,
    kKey0,
    kKeyPlus,
    kKeyMinus,
};

}  // namespace

// The menu bar's side, in menus.js.
extern "C" {
void make_menu_bar();
void add_menu(const char* caption, const char* name);
void add_menu_item(const char* caption, const char* name, const char* keys, int item, int radio);
void add_menu_separator();
void set_item_state(const char* name, int checked, int enabled);
}

namespace {

const char* const kSpeedNames[] = {"speed_slow", "speed_rather_slow", "speed_normal",
                                   "speed_rather_fast", "speed_fast"};

std::string zoom_name(int zoom) { return "zoom_" + std::to_string(zoom); }

}  // namespace

Menus::Menus(MenuActions actions) : actions_(std::move(actions)) {
    make_menu_bar();
    add_menu(kDataMenu, "data_menu");
    add_menu_item(kStartOverItem, "start_over_item", "Ctrl+N", kStartOver, false);
    add_menu_item(kLoadItem, "load_item", "Ctrl+O", kLoad, false);
    add_menu_item(kSaveItem, "save_item", "Ctrl+S", kSave, false);
    // Moving the save to and from a file stands apart from the game's own.
    add_menu_separator();
    add_menu_item(kExportItem, "export_item", "", kExport, false);
    add_menu_item(kImportItem, "import_item", "", kImport, false);
    // Leaving stands apart from the game's own commands.
    add_menu_separator();
    add_menu_item(kQuitItem, "quit_item", "Ctrl+Q", kQuit, false);

    add_menu(kSpeedMenu, "speed_menu");
    for (std::size_t i = 0; i < kAnimationSpeeds; ++i)
        add_menu_item(animation_speed_caption(static_cast<AnimationSpeed>(i)), kSpeedNames[i], "",
                      kFirstSpeed + static_cast<int>(i), true);

    add_menu(kViewMenu, "view_menu");
    for (int z = 1; z <= kMostZoom; ++z)
        add_menu_item(zoom_caption(z), zoom_name(z).c_str(), z == 1 ? "Ctrl+0" : "", kFirstZoom + z,
                      true);
}

void Menus::choose(int item) {
    switch (item) {
        case kStartOver:
            actions_.submit(StartOver{});
            return;
        case kLoad:
            actions_.submit(LoadGame{});
            return;
        case kSave:
            actions_.submit(SaveGame{});
            return;
        case kExport:
            actions_.export_save();
            return;
        case kImport:
            actions_.import_save();
            return;
        case kQuit:
            actions_.submit(QuitGame{});
            return;
        default:
            break;
    }
    if (item >= kFirstSpeed && item < kFirstSpeed + static_cast<int>(kAnimationSpeeds)) {
        actions_.submit(ChooseSpeed{static_cast<AnimationSpeed>(item - kFirstSpeed)});
        // The check mark is the game's to place, as its speed is.
        speed_known_ = false;
    } else if (item > kFirstZoom && item <= kFirstZoom + kMostZoom) {
        actions_.choose_zoom(item - kFirstZoom);
    }
}

bool Menus::shortcut(int key) {
    switch (key) {
        case kKeyN:
            choose(kStartOver);
            return true;
        case kKeyO:
            choose(kLoad);
            return true;
        case kKeyS:
            choose(kSave);
            return true;
        case kKeyQ:
            choose(kQuit);
            return true;
        case kKey0:
            actions_.choose_zoom(1);
            return true;
        case kKeyPlus:
            actions_.step_zoom(+1);
            return true;
        case kKeyMinus:
            actions_.step_zoom(-1);
            return true;
        default:
            return false;
    }
}

void Menus::show_speed(std::optional<AnimationSpeed> checked) {
    if (speed_known_ && checked == speed_shown_) return;
    speed_known_ = true;
    speed_shown_ = checked;
    for (std::size_t i = 0; i < kAnimationSpeeds; ++i)
        set_item_state(kSpeedNames[i], checked && index_of(*checked) == i, true);
}

void Menus::show_zoom(std::optional<int> checked, int largest_fitting) {
    for (int z = 1; z <= kMostZoom; ++z)
        set_item_state(zoom_name(z).c_str(), checked == z, z <= std::max(1, largest_fitting));
}

void Menus::show_export_possible(bool possible) { set_item_state("export_item", false, possible); }

}  // namespace cirrovane::web
