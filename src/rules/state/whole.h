#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace cirrovane {

// The game's whole numbers are 16-bit. Every sum is worked out wide and then
// saturated, so a score or a stat at a very high stage sticks at the limit
// instead of wrapping round to a negative value.
using whole = std::int16_t;

inline constexpr whole kWholeMax = std::numeric_limits<whole>::max();
inline constexpr whole kWholeMin = std::numeric_limits<whole>::min();

constexpr whole clamp_whole(long long v) {
    if (v > kWholeMax) return kWholeMax;
    if (v < kWholeMin) return kWholeMin;
    return static_cast<whole>(v);
}

// floor(v) as a whole number, saturated; NaN counts as 0.
inline whole floor_whole(double v) {
    if (std::isnan(v)) return 0;
    if (v >= kWholeMax) return kWholeMax;
    if (v <= kWholeMin) return kWholeMin;
    return static_cast<whole>(std::floor(v));
}

// round(v) with halves to the even neighbour, saturated; NaN counts as 0.
inline whole round_whole(double v) {
    if (std::isnan(v)) return 0;
    if (v >= kWholeMax) return kWholeMax;
    if (v <= kWholeMin) return kWholeMin;
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<whole>(std::nearbyint(v));
}

inline whole add_whole(whole a, long long b) { return clamp_whole(a + b); }

}  // namespace cirrovane
