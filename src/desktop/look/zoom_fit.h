#pragma once

#include <functional>
#include <optional>

namespace cirrovane::desktop {

// A window's whole size on the screen, frame included, in the screen's
// device-independent pixels.
struct OuterSize {
    int width = 0, height = 0;
};

// The largest zoom, from 1 to the view menu's largest, at which the whole
// window fits the screen's available area; `at(zoom)` is the window's size at
// a zoom. 1 when not even that fits: the game shows all the same.
int largest_fitting_zoom(OuterSize available, const std::function<OuterSize(int)>& at);

// The zoom a start opens at: the one remembered, else the first start's;
// never past the largest that fits the screen it opens on, so a zoom chosen on
// a larger screen opens as large as this one takes.
int zoom_to_start(std::optional<int> remembered, int first, int largest_fitting);

}  // namespace cirrovane::desktop
