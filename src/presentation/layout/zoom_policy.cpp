#include "layout/zoom_policy.h"

#include <algorithm>

namespace cirrovane {

namespace {

int cap(int zoom, int largest) { return std::clamp(zoom, 1, std::max(1, largest)); }

}  // namespace

std::optional<int> zoom_from_text(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMostZoom) return std::nullopt;
    return text[0] - '0';
}

int largest_fitting_zoom(Room room, const std::function<Room(int)>& size_at) {
    for (int zoom = kMostZoom; zoom >= 1; --zoom) {
        const Room size = size_at(zoom);
        if (size.width <= room.width && size.height <= room.height) return zoom;
    }
    return 0;
}

int first_zoom(Room room, Room at_one) {
    // Two thirds, in whole numbers: 3 × size ≤ 2 × room.
    const auto fits = [&](int zoom) {
        return 3LL * zoom * at_one.width <= 2LL * room.width &&
               3LL * zoom * at_one.height <= 2LL * room.height;
    };
    int zoom = kMostZoom;
    while (zoom > 1 && !fits(zoom))
        --zoom;
    return zoom;
}

ViewZoom::ViewZoom(std::optional<int> remembered, std::optional<int> first)
    : chosen_(remembered), first_(first), largest_(kMostZoom) {
    if (chosen_) chosen_ = std::clamp(*chosen_, 1, kMostZoom);
}

// A window that opens at a factor shows at 1× where not even that fits; one
// that fills its room fills it with what it can.
void ViewZoom::fit(int largest) { largest_ = std::clamp(largest, first_ ? 1 : 0, kMostZoom); }

std::optional<int> ViewZoom::shown() const {
    const std::optional<int> wanted = chosen_ ? chosen_ : first_;
    if (!wanted || largest_ == 0) return std::nullopt;
    return cap(*wanted, largest_);
}

bool ViewZoom::offered(int zoom) const { return zoom >= 1 && zoom <= std::max(1, largest_); }

int ViewZoom::choose(int zoom) {
    chosen_ = cap(zoom, largest_);
    return *chosen_;
}

int ViewZoom::step(int by) { return choose(shown().value_or(largest_) + by); }

}  // namespace cirrovane
