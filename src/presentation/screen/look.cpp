/*
 * Turns a tint into its colour, a text style into a font in pixels, and a caption's line breaks
 * into "\n" alone.
 */
#include "screen/look.h"

#include <cmath>

namespace cirrovane {

Rgb rgb_of(Tint tint) {
    switch (tint) {
        case Tint::Red:
            return {255, 0, 0};
        case Tint::Blue:
            return {0, 0, 255};
        case Tint::Black:
            break;
    }
    return {0, 0, 0};
}

Font font_of(const TextStyle& style) {
    // Points at 96 dpi: 9 points gives 9 * 96 / 72 = 12 pixels; a style with zero or negative
    // points takes kDefaultTextPixels.
    const int pixels = style.points > 0 ? static_cast<int>(std::lround(style.points * 96 / 72))
                                        : kDefaultTextPixels;
    return {style.face, pixels, style.bold, style.italic};
}

std::string text_lines(std::string_view caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '\r') {
            out += caption[i];
            continue;
        }
        out += '\n';
        // A "\r\n" pair becomes a single "\n" by skipping the "\n" after the "\r".
        if (i + 1 < caption.size() && caption[i + 1] == '\n') ++i;
    }
    return out;
}

}  // namespace cirrovane
