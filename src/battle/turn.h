#pragma once

#include "runtime/form1.h"

namespace cirrovane {

// MouseDown of Picture1: the move order, then the firing order and the whole turn.
void picture1_mouse_down(Form1& form, int button, int shift, float x, float y);

}  // namespace cirrovane
