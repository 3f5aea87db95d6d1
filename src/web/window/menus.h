#pragma once

#include <functional>
#include <optional>

#include "session/input.h"

namespace cirrovane::web {

// What the menus ask for besides the game's own input: the view, and moving
// the save between the browser and a file.
struct MenuActions {
    std::function<void(const Input&)> submit;
    std::function<void(int zoom)> choose_zoom;  // 1 to kMostZoom
    std::function<void(int step)> step_zoom;    // one factor larger (+1) or smaller (-1)
    std::function<void()> export_save;
    std::function<void()> import_save;
};

// The menu bar: データ, 速度 and 表示 as on the desktop, with their keys, and
// in データ two more items that write the save to a file and read one in.
class Menus {
  public:
    explicit Menus(MenuActions actions);

    // A menu item chosen, by its number on the page.
    void choose(int item);
    // A key with Ctrl (⌘ on a Mac), by its number on the page: true when the
    // game uses it, and the browser's own meaning is held back.
    bool shortcut(int key);

    void show_speed(std::optional<AnimationSpeed> checked);
    // The zoom shown checked, and the largest that fits: those above it are
    // unavailable.
    void show_zoom(std::optional<int> checked, int largest_fitting);
    // Whether there is a save to write to a file.
    void show_export_possible(bool possible);

  private:
    MenuActions actions_;
    std::optional<AnimationSpeed> speed_shown_;
    bool speed_known_ = false;
};

}  // namespace cirrovane::web
