#pragma once

#include <optional>

class QWidget;

namespace cirrovane::desktop {

// The player's zoom, remembered across starts in the user's settings
// (~/.config/cirrovane/cirrovane.conf, or under $XDG_CONFIG_HOME), as
// "zoom=2" under "[window]". Nothing is read or remembered without HOME or
// XDG_CONFIG_HOME; a settings file that is too large, not a regular file or
// a link is never replaced, and is said once on stderr.
std::optional<int> remembered_zoom();  // nothing if none was chosen, or not a zoom
void remember_zoom(int zoom);

// The zoom a window starts at: the one remembered, or on a first start the
// one that fits the screen it opens on. `window` is at 1×.
int starting_zoom(const QWidget& window);

}  // namespace cirrovane::desktop
