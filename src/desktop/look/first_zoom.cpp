/*
 * Picks the largest zoom, from kMostZoom down to 1, at which the window fits within two thirds of
 * the screen both ways.
 */
#include "look/first_zoom.h"

#include "layout/window_layout.h"

namespace cirrovane::desktop {

int first_zoom(int screen_width, int screen_height, int window_width, int window_height) {
    // Two thirds, in whole numbers: 3 × size ≤ 2 × screen.
    const auto fits = [&](int zoom) {
        // The long long products cannot overflow int.
        return 3LL * zoom * window_width <= 2LL * screen_width &&
               3LL * zoom * window_height <= 2LL * screen_height;
    };
    int zoom = kMostZoom;
    while (zoom > 1 && !fits(zoom))
        --zoom;
    return zoom;
}

}  // namespace cirrovane::desktop
