#include "savedata/save_commands.h"

namespace cirrovane {

void savedata_click(Form1&) {}
void loaddata_click(Form1&) {}

}  // namespace cirrovane
