/*
 * Works out the whole number of device pixels each game pixel takes. The fit is the largest scale
 * at which the page fits the window, and a view-menu zoom is scaled by the window's density. A
 * chosen zoom is capped at the fit and counts as shown only while it fits.
 */
#include "look/fit.h"

#include <algorithm>
#include <cmath>

namespace cirrovane::web {

namespace {

// A window size of a whole number of device pixels may come out a hair under
// it once divided by the ratio and multiplied back.
constexpr double kRoundingSlack = 1e-6;

// For example, 1280 CSS pixels at ratio 1.5 give 1920 device pixels.
int device_pixels(double css, double ratio) {
    return static_cast<int>(std::floor(css * ratio + kRoundingSlack));
}

}  // namespace

int fitting_scale(const Viewport& viewport) {
    // A ratio of zero or less is taken as 1.
    const double ratio = viewport.device_pixel_ratio > 0 ? viewport.device_pixel_ratio : 1;
    const int across = device_pixels(viewport.width, ratio) / kPageWidth;
    const int down = device_pixels(viewport.height, ratio) / kPageHeight;
    return std::max(1, std::min(across, down));
}

int zoom_scale(int zoom, double device_pixel_ratio) {
    const double ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1;
    // For example, zoom 2 at ratio 1.5 rounds to scale 3.
    return std::max(1, static_cast<int>(std::lround(std::clamp(zoom, 1, kMostZoom) * ratio)));
}

int largest_fitting_zoom(const Viewport& viewport) {
    const int fit = fitting_scale(viewport);
    int largest = 0;
    for (int zoom = 1; zoom <= kMostZoom; ++zoom)
        if (zoom_scale(zoom, viewport.device_pixel_ratio) <= fit) largest = zoom;
    // Zero when even zoom 1 outgrows the fit, as at ratio 2 with a fit of 1.
    return largest;
}

int page_scale(std::optional<int> zoom, const Viewport& viewport) {
    const int fit = fitting_scale(viewport);
    if (!zoom) return fit;
    return std::min(fit, zoom_scale(*zoom, viewport.device_pixel_ratio));
}

std::optional<int> zoom_shown(std::optional<int> zoom, const Viewport& viewport) {
    // A zoom larger than the fit is not what the page shows, since page_scale falls back to the
    // fit.
    if (!zoom || zoom_scale(*zoom, viewport.device_pixel_ratio) > fitting_scale(viewport))
        return std::nullopt;
    return zoom;
}

}  // namespace cirrovane::web
