#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "layout/window_layout.h"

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

// The Qt font for a text style. Every attribute is set explicitly, so a
// control never inherits its frame's font the way Qt would otherwise pass it
// down. Points become pixels at 96 dpi: the layout is in pixels and must not
// grow with the screen's resolution. At a zoom the pixels are that many
// times as many: the text is drawn at the larger size, never blown up.
QFont font_for(const TextStyle& style, int zoom = 1);

// The parts of the look every window shares, at a zoom: the default font,
// which the menu bar and the message boxes use, and the style's own sizes.
void zoom_application(int zoom);
int application_zoom();  // the zoom they are at

// The colour a caption, a readout or the preview line is drawn in.
QColor colour_of(Tint tint);

// The battle area's sky, which the ships' pictures are drawn on too.
inline constexpr QRgb kSkyColour = qRgb(224, 240, 255);

// A caption as Qt shows it: captions break lines with "\r\n", and a lone "\r"
// or "\n" breaks too rather than showing as a stray character.
QString caption_text(const std::string& caption);

}  // namespace cirrovane::desktop
