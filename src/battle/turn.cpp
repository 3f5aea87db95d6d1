#include "battle/turn.h"

#include "battle/angle.h"
#include "battle/enemy_orders.h"
#include "battle/movement.h"
#include "battle/volley.h"
#include "window/readouts.h"

namespace cirrovane {

namespace {

void give_move_order(Form1& form, float x, float y) {
    GameState& st = form.st;
    const Point dest = reach_destination(st, x, y);
    st.dest_x[0] = dest.x;
    st.dest_y[0] = dest.y;
    st.boost_on = false;  // an armed booster is spent on this order
    st.mode = mode::kAttack;
    form.ui.Label1.caption = "攻撃指令";
}

// The firing order, then the whole turn to its end.
void run_turn(Form1& form, float x, float y) {
    GameState& st = form.st;
    // The player fires from where it will be after moving.
    st.aim[0] = angle_to(y - st.dest_y[0], x - st.dest_x[0]);
    st.mode = mode::kWait;
    form.ui.Label1.caption = "行動中";
    burn_fuel(st);
    enemy_move(form);
    enemy_aim(form);
    form.ui.ship2.visible = false;
    animate_moves(form);
    fire_volley(form);
    show_ship_labels(form);
    show_status(form);
    if (st.mode != mode::kGameover) st.mode = mode::kMove;
    form.ui.Label1.caption = "移動指令";
}

}  // namespace

void picture1_mouse_down(Form1& form, int, int, float x, float y) {
    if (form.st.mode == mode::kMove) {
        give_move_order(form, x, y);
    } else if (form.st.mode == mode::kAttack) {
        run_turn(form, x, y);
    }
}

}  // namespace cirrovane
