/*
 * Menu handlers that save the game to the save file and load it back.
 */
#pragma once

#include "runtime/form1.h"

namespace cirrovane {

void savedata_click(Form1& form);
void loaddata_click(Form1& form);

}  // namespace cirrovane
