#pragma once

#include "session/live_game.h"

namespace cirrovane::web {

// The menu bar, built from the menu table as the desktop builds its own:
// データ, 速度 and 表示 with their keys, and in データ the two items that move
// the save between the browser and a file. The page's script sends each item
// chosen, and each key pressed with Ctrl, to the game.
class Menus {
  public:
    Menus();

    // What the menus show of each item; only what changed is touched.
    void show(const MenuStates& states);

  private:
    MenuStates shown_{};
    bool shown_once_ = false;
};

}  // namespace cirrovane::web
