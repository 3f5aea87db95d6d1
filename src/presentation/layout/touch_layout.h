#pragma once

#include <array>
#include <cstdint>

#include "layout/page_fit.h"
#include "layout/window_layout.h"

namespace cirrovane {

// The window re-flowed for a browser where it would be too small to read or
// to touch: a phone held upright or turned, a tablet, or a small window. The
// same controls in the same order, with the same captions, but placed in CSS
// pixels for a finger: every control it can press at least 44 × 44, every
// text at least 14, the battle area as large as the screen allows, and
// nothing outside the screen.

enum class LayoutKind : std::uint8_t { Window, Portrait, Landscape };

inline constexpr int kLeastTouchTarget = 44;  // CSS px, the common guidance for a finger
inline constexpr int kLeastTextPixels = 14;   // below this the window's own layout is not used
inline constexpr int kTouchTextPixels = 16;
inline constexpr int kTouchRowHeight = 48;  // a button's or an option's height
inline constexpr int kTouchMenuBarHeight = 48;
inline constexpr int kTouchMenuItemHeight = 48;
// While a finger is down on the battle area, the sight stands this far above
// it, where the player can see it; a strip of this height under the area
// lets the finger reach the bottom rows.
inline constexpr int kSightLift = 48;

// The window's own layout where its text shows at least 14 CSS px at the
// largest whole scale that fits, and the pointer is a mouse; else the touch
// layout that suits the viewport's shape.
LayoutKind layout_kind(const Viewport& viewport);

struct TouchPlace {
    Box box;       // in its container, as the window's layout places it: CSS px
    int text = 0;  // the size of its text, CSS px
    friend bool operator==(TouchPlace, TouchPlace) = default;
};

struct TouchLayout {
    LayoutKind kind = LayoutKind::Portrait;
    int width = 0, height = 0;  // the page: the viewport, whole CSS px
    int menu_bar_height = kTouchMenuBarHeight;
    // Every control, in its container: frames in the client area under the
    // menu bar, the rest in their frames.
    std::array<TouchPlace, kWidgets> places{};
    // The strip under the battle area, inside the battle frame, where a
    // finger still aims.
    int sight_strip = kSightLift;

    const TouchPlace& operator[](Widget w) const { return places[index_of(w)]; }
    TouchPlace& operator[](Widget w) { return places[index_of(w)]; }
    friend bool operator==(const TouchLayout&, const TouchLayout&) = default;
};

// `kind` is Portrait or Landscape.
TouchLayout touch_layout(LayoutKind kind, const Viewport& viewport);

}  // namespace cirrovane
