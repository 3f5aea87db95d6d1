#include "window/preview.h"

namespace cirrovane {

void picture1_mouse_move(Form1&, int, int, float, float) {}

}  // namespace cirrovane
