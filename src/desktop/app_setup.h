#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "runtime/controls.h"

class QApplication;

namespace cirrovane::platform {

// The family the rules name for their Japanese fonts, and the installed font
// that stands in for it.
inline constexpr const char* kModelGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kJapaneseFont = "IPAPGothic";

// Settings the window system reads when the application is created. Call once,
// before it is.
void prepare_platform();

// Fonts, style and translations that make the window look and read the same
// on every desktop. Call once, right after the application is created.
void prepare_application(QApplication& app);

// The Qt font for a font of the model. Every attribute is set explicitly, so a
// control never inherits its frame's font the way Qt would otherwise pass it
// down. Points become pixels at 96 dpi: the layout is in pixels and must not
// grow with the screen's resolution.
QFont font_for(const Font& font);

// A caption of the model as Qt shows it: the rules break lines with "\r\n", and
// a lone "\r" or "\n" breaks too rather than showing as a stray character.
QString caption_text(const std::string& caption);

}  // namespace cirrovane::platform
