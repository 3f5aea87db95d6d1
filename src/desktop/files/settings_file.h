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

// The folder the settings file is in, used only when it is the player's own:
// reached through the player's own links alone, and owned by the player. A
// link or a folder that another user put there (XDG_CONFIG_HOME in a shared
// place, or HOME left as the user's when root runs the game under sudo) must
// neither give the game its settings nor take root's writes. The folder is
// judged once and then used through an open descriptor, so that what was
// judged is what is read and written even if its name is swapped meanwhile.
class SettingsFolder {
  public:
    // The folder of the settings file `file`, as settings_file gives it.
    explicit SettingsFolder(const std::string& file);
    ~SettingsFolder();
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    // Why the folder is not used, to follow its name in a sentence ("is a
    // link that belongs to another user"); empty when it is the player's, or
    // is not there yet. A refused folder is neither read nor written.
    const std::string& refused() const { return refused_; }
    const std::string& path() const { return path_; }  // as named, for a message

    // The settings file's text: only a regular file, found through the
    // player's own links, of at most kMostSettingsBytes. A pipe or a device
    // is never opened for reading, so nothing blocks on it. NotFound when the
    // folder is missing.
    SaveFileText read() const;

    // Replaces the settings file whole, as a regular file in its own folder,
    // making the folder, private to the player, when it is missing. A link at
    // the file's name is neither followed nor replaced (a player may link it
    // to /dev/null so that nothing is remembered): NotAFile, and nothing is
    // written; so for anything else there that is not a regular file.
    FileProblem write(std::string_view text);

  private:
    void open();

    std::string path_;
    std::string name_;
    int fd_ = -1;  // the folder, once it is found and judged the player's
    FileProblem unusable_ = FileProblem::NotFound;  // why not, while fd_ is -1
    std::string refused_;
};

}  // namespace cirrovane::desktop
