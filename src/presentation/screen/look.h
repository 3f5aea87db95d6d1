#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "layout/window_layout.h"

namespace cirrovane {

// How things look, the same on every front end: colours, the size of text,
// and where captions break their lines.

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// The battle area's sky, which the ships' pictures are drawn on too.
inline constexpr Rgb kSkyColour{224, 240, 255};
// The outline the battle area shows while it has the keyboard's focus: the
// desktop style's own highlight, so that both front ends show the same.
inline constexpr Rgb kFocusRingColour{48, 140, 198};
// The keyboard's crosshair.
inline constexpr Rgb kCrosshairColour{0, 0, 0};

Rgb rgb_of(Tint tint);

// A face at a size in pixels of the game, at 1×.
struct Font {
    Face face = Face::Desktop;
    int pixels = 0;
    bool bold = false;
    bool italic = false;
    friend bool operator==(Font, Font) = default;
};

// A style's points become pixels at 96 dpi, rounded: the layout is in pixels
// and must not grow with a screen's resolution. A zoom multiplies the pixels
// afterwards, so every zoom is the same text exactly that many times as large.
Font font_of(const TextStyle& style);

// A caption with its lines broken by "\n" alone: captions break lines with
// "\r\n", and a lone "\r" breaks too rather than showing as a stray character.
std::string text_lines(std::string_view caption);

}  // namespace cirrovane
