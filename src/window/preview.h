#pragma once

#include "runtime/form1.h"

namespace cirrovane {

// MouseMove of Picture1: the blue move line with the ghost, or the red aim line.
void picture1_mouse_move(Form1& form, int button, int shift, float x, float y);

}  // namespace cirrovane
