#pragma once

#include <optional>

#include "layout/window_layout.h"

namespace cirrovane {

// The window drawn in a browser's page: the client area under a menu bar, in
// pixels of the game, one of them a square of whole device pixels (the page's
// scale), so that pixel art stays sharp at any devicePixelRatio.
inline constexpr int kMenuBarHeight = 20;
inline constexpr int kPageWidth = kClientWidth;
inline constexpr int kPageHeight = kMenuBarHeight + kClientHeight;

// A browser's window: its size in CSS pixels, device pixels per CSS pixel,
// and whether its pointer is a finger.
struct Viewport {
    double width = 0, height = 0;
    double device_pixel_ratio = 1;
    bool touch = false;
};

// The largest whole number of device pixels per pixel of the game that shows
// the whole page; 1 where even that does not fit.
int fitting_scale(const Viewport& viewport);

// What a factor of the view menu means here, as on the desktop: that many
// CSS pixels per pixel of the game, to the nearest whole device pixel.
int zoom_scale(int zoom, double device_pixel_ratio);

// The largest factor of the view menu that fits the window; 0 when none does.
int largest_fitting_zoom(const Viewport& viewport);

// The scale the page is drawn at: the factor shown, or for none the largest
// that fits.
int page_scale(std::optional<int> zoom, const Viewport& viewport);

}  // namespace cirrovane
