#include "battle/turn.h"

namespace cirrovane {

void picture1_mouse_down(Form1&, int, int, float, float) {}

}  // namespace cirrovane
