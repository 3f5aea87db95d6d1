/*
 * Turns layout text sizes and tints into what the page's CSS needs.
 */
#include "look/text_style.h"

#include <cmath>

namespace cirrovane::web {

namespace {

constexpr int kDefaultPixels = 12;

}  // namespace

int pixels_of(const TextStyle& style) {
    if (style.points <= 0) return kDefaultPixels;
    // Points become pixels at 96 dpi, rounded: 9 pt gives 12 px, and 7.5 pt gives 10 px.
    return static_cast<int>(std::lround(style.points * 96 / 72));
}

const char* css_colour(Tint tint) {
    switch (tint) {
        case Tint::Red:
            return "rgb(255, 0, 0)";
        case Tint::Blue:
            return "rgb(0, 0, 255)";
        case Tint::Black:
            break;
    }
    return "rgb(0, 0, 0)";
}

}  // namespace cirrovane::web
