#include "window/commands.h"

#include "battle/stage_setup.h"

namespace cirrovane {

void restart_click(Form1& form) {
    new_game(form);
}
void game_end_click(Form1& form) {
    form.sys.close_window();
}
void speed_click(Form1&, int) {}
void repairkit_click(Form1&) {}
void boostuse_click(Form1&) {}
void bullet_click(Form1&, int) {}

}  // namespace cirrovane
