#pragma once

#include <optional>

namespace cirrovane::desktop {

// The player's zoom, remembered across starts in the user's settings
// (~/.config/cirrovane/cirrovane.conf, or under $XDG_CONFIG_HOME), as
// "zoom=2" under "[window]". Nothing is read or remembered without HOME or
// XDG_CONFIG_HOME; a settings file that is too large, not a regular file or
// a link is never replaced, and is said once on stderr. A settings folder that
// is not the player's own (see SettingsFolder) is neither read nor written,
// and that too is said once.
std::optional<int> remembered_zoom();  // nothing if none was chosen, or not a zoom
void remember_zoom(int zoom);

}  // namespace cirrovane::desktop
