#pragma once

#include <functional>

#include "game/desktop_game.h"

namespace cirrovane::desktop {

// The whole program: its command line, the player's folder, the display, the
// application and the game's window, until the window closes; returns the
// program's exit status. `observe`, if given, is shown the game once it has
// started and before its window shows, as the tests' own build of the
// program uses it to report what the player sees.
int run_game(int argc, char** argv, const std::function<void(DesktopGame&)>& observe);

}  // namespace cirrovane::desktop
