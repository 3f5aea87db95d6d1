#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "session/host.h"

namespace cirrovane::desktop {

// The game's settings file as a byte path: $XDG_CONFIG_HOME/cirrovane/
// cirrovane.conf, else $HOME/.config/cirrovane/cirrovane.conf. A relative
// XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask. Empty when
// neither names an absolute folder: then nothing is read or remembered.
std::string settings_file(const char* xdg_config_home, const char* home);

// A settings file is a line or two; anything far larger is not one.
inline constexpr std::size_t kMostSettingsBytes = 4096;

// The settings file's text: only a regular file, found through the player's
// own links, of at most kMostSettingsBytes. A pipe or a device is never
// opened for reading, so nothing blocks on it.
SaveFileText read_settings(const std::string& path);

// Replaces the settings file whole, as a regular file in its own folder,
// making the folder, private to the player, when it is missing. A link at the
// file's name is neither followed nor replaced (a player may link it to
// /dev/null so that nothing is remembered): NotAFile, and nothing is written;
// so for anything else there that is not a regular file.
FileProblem write_settings(const std::string& path, std::string_view text);

}  // namespace cirrovane::desktop
