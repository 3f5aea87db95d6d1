#pragma once

#include <string>

namespace cirrovane::desktop {

// Why the game cannot reach the X display it is about to open, as one line
// for stderr ("cannot open display :1"); empty when it can, or when Qt is
// asked for another platform (QT_QPA_PLATFORM=offscreen, a Wayland session),
// which Qt then opens itself. Without this, Qt ends the program with an
// abort and a core dump when there is no display.
std::string display_problem();

}  // namespace cirrovane::desktop
