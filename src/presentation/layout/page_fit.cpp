#include "layout/page_fit.h"

#include <algorithm>
#include <cmath>

#include "layout/zoom_policy.h"

namespace cirrovane {

namespace {

// A window size of a whole number of device pixels may come out a hair under
// it once divided by the ratio and multiplied back.
constexpr double kRoundingSlack = 1e-6;

double ratio_of(const Viewport& viewport) {
    return viewport.device_pixel_ratio > 0 ? viewport.device_pixel_ratio : 1;
}

// The window's room in device pixels.
Room room_of(const Viewport& viewport) {
    const double ratio = ratio_of(viewport);
    return {static_cast<int>(std::floor(viewport.width * ratio + kRoundingSlack)),
            static_cast<int>(std::floor(viewport.height * ratio + kRoundingSlack))};
}

}  // namespace

int fitting_scale(const Viewport& viewport) {
    const Room room = room_of(viewport);
    return std::max(1, std::min(room.width / kPageWidth, room.height / kPageHeight));
}

int zoom_scale(int zoom, double device_pixel_ratio) {
    const double ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1;
    return std::max(1, static_cast<int>(std::lround(std::clamp(zoom, 1, kMostZoom) * ratio)));
}

int largest_fitting_zoom(const Viewport& viewport) {
    const double ratio = ratio_of(viewport);
    return largest_fitting_zoom(room_of(viewport), [ratio](int zoom) {
        const int scale = zoom_scale(zoom, ratio);
        return Room{kPageWidth * scale, kPageHeight * scale};
    });
}

int page_scale(std::optional<int> zoom, const Viewport& viewport) {
    if (!zoom) return fitting_scale(viewport);
    return std::min(fitting_scale(viewport), zoom_scale(*zoom, viewport.device_pixel_ratio));
}

}  // namespace cirrovane
