#pragma once

#include "runtime/form1.h"

namespace cirrovane {

// All afloat ships glide to their destinations in 20 frames.
void animate_moves(Form1& form);

}  // namespace cirrovane
