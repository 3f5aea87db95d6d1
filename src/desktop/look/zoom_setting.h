#pragma once

#include <optional>

class QWidget;

namespace cirrovane::desktop {

// The zoom a window starts at: the one remembered (files/remembered_zoom),
// or on a first start the one that fits the screen it opens on. `window` is
// at 1x.
int starting_zoom(const QWidget& window, std::optional<int> remembered);

}  // namespace cirrovane::desktop
