#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "layout/window_layout.h"
#include "screen/look.h"

class QApplication;

namespace cirrovane::desktop {

// The Japanese gothic face the game's headings, damage figure and board use.
inline constexpr const char* kJapaneseFont = "IPAPGothic";

// Settings the window system reads when the application is created. Call once,
// before it is.
void prepare_platform();

// Fonts, style and translations that make the window look and read the same
// on every desktop. Call once, right after the application is created.
void prepare_application(QApplication& app);

// The Qt font for a font of the game. Every attribute is set explicitly, so
// a control never inherits its frame's font the way Qt would otherwise pass
// it down. At a zoom the pixels are that many times as many: the text is
// drawn at the larger size, never blown up.
QFont qt_font(const Font& font, int zoom = 1);
inline QFont font_for(const TextStyle& style, int zoom = 1) {
    return qt_font(font_of(style), zoom);
}

// The parts of the look every window shares, at a zoom: the default font,
// which the menu bar and the message boxes use, and the style's own sizes.
void zoom_application(int zoom);
int application_zoom();  // the zoom they are at

inline QColor qt_colour(Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }
// The colour a caption or a readout is drawn in.
inline QColor colour_of(Tint tint) { return qt_colour(rgb_of(tint)); }

// A caption as Qt shows it, its lines broken by "\n".
inline QString caption_text(const std::string& caption) {
    return QString::fromStdString(text_lines(caption));
}

}  // namespace cirrovane::desktop
