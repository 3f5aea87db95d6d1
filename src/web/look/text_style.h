#pragma once

#include "layout/window_layout.h"

namespace cirrovane::web {

// Text in pixels of the game at the page's 1×: the desktop's 9 pt at 96 dpi
// where the layout gives no size, and every size rounded as the desktop
// rounds it, so that text takes the room the layout was drawn for.
int pixels_of(const TextStyle& style);

// A tint as CSS writes it.
const char* css_colour(Tint tint);

}  // namespace cirrovane::web
