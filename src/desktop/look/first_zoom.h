#pragma once

namespace cirrovane::desktop {

// The zoom of a first start: the largest whole factor, up to the view menu's
// largest, at which a window of this size at 1× takes at most two thirds of
// the screen's available width and height; 1 when even that does not fit.
// Sizes are in the screen's device-independent pixels, so a screen that Qt
// already scales is measured as it scales it.
int first_zoom(int screen_width, int screen_height, int window_width, int window_height);

}  // namespace cirrovane::desktop
