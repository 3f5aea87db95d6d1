#pragma once

#include <string>

namespace cirrovane::desktop {

// The folder a game started from the desktop plays in, as a byte path:
// $XDG_DATA_HOME/cirrovane, else $HOME/.local/share/cirrovane. A relative
// XDG_DATA_HOME is ignored, as the XDG base directory rules ask. Empty when
// neither variable gives an absolute path.
std::string player_folder(const char* xdg_data_home, const char* home);

// Creates `folder` and any folder missing above it, private to the player
// (mode 0700), and makes it the current folder. A folder that belongs to
// another user, or that another user's link leads to, is refused: one planted
// in a shared place must not collect the player's saves or hand the player
// its pictures. Returns what went wrong, for a message; empty on success.
std::string enter_player_folder(const std::string& folder);

// The current folder, bytes as the system gives them; empty when it cannot be
// told (it was removed, say).
std::string current_folder();

}  // namespace cirrovane::desktop
