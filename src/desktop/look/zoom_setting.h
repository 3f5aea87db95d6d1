#pragma once

#include <optional>

namespace cirrovane::desktop {

// The player's zoom, remembered across starts in the user's settings
// (~/.config/cirrovane/cirrovane.conf, or under $XDG_CONFIG_HOME).
std::optional<int> remembered_zoom();  // nothing if none was chosen, or not a zoom
void remember_zoom(int zoom);

}  // namespace cirrovane::desktop
