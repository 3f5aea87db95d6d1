/*
 * Picks zooms by plain arithmetic: a search down from the view menu's largest for the first one
 * whose window fits, and a clamp on the zoom a start opens at.
 */
#include "look/zoom_fit.h"

#include <algorithm>

#include "layout/window_layout.h"

namespace cirrovane::desktop {

int largest_fitting_zoom(OuterSize available, const std::function<OuterSize(int)>& at) {
    int zoom = kMostZoom;
    // Zoom 1 is never measured: when no larger zoom fits, the loop ends with 1.
    for (; zoom > 1; --zoom) {
        const OuterSize size = at(zoom);
        if (size.width <= available.width && size.height <= available.height) break;
    }
    return zoom;
}

int zoom_to_start(std::optional<int> remembered, int first, int largest_fitting) {
    // The upper bound is at least 1, as std::clamp needs; remembered 4 with 2 fitting opens at 2.
    return std::clamp(remembered.value_or(first), 1, std::max(1, largest_fitting));
}

}  // namespace cirrovane::desktop
