#pragma once

#include "runtime/form1.h"

namespace cirrovane {

void restart_click(Form1& form);  // restartbutton and the menu item restartgame
void game_end_click(Form1& form);
void speed_click(Form1& form, int index);
void repairkit_click(Form1& form);
void boostuse_click(Form1& form);
void bullet_click(Form1& form, int index);

}  // namespace cirrovane
