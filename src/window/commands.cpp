/*
 * Click handlers for the panel's buttons and options and for the menu items, each changing the
 * form's state or its controls; the repair kit and booster handlers refresh the status and ship
 * labels even when nothing was spent.
 */
#include "window/commands.h"

#include "battle/stage_setup.h"
#include "window/readouts.h"

namespace cirrovane {

void restart_click(Form1& form) { new_game(form); }

void game_end_click(Form1& form) { form.sys.close_window(); }

void speed_click(Form1& form, int index) {
    // Speed items 0 to 4 give waits of 30, 25, 20, 15 and 10 ms.
    form.st.wait_ms = static_cast<float>(30 - 5 * index);
    for (MenuItem& item : form.ui.speed)
        item.checked = false;
    form.ui.speed(index).checked = true;
}

void repairkit_click(Form1& form) {
    GameState& st = form.st;
    if (st.repkit_count > 0 && st.dmg[0] > 0 && form.ui.sky.visible) {
        // A kit takes a fifth of full endurance off the damage: hp 100 and damage 30 leave 10,
        // while damage 15 goes to -5, which the check below makes 0.
        st.dmg[0] = round_whole(st.dmg[0] - st.hp[0] / 5.0);
        st.repkit_count = static_cast<whole>(st.repkit_count - 1);
    }
    if (st.dmg[0] < 0) st.dmg[0] = 0;
    show_status(form);
    show_ship_labels(form);
}

void boostuse_click(Form1& form) {
    GameState& st = form.st;
    // Each click spends a booster, even when one is already armed.
    if (st.mode == mode::kMove && form.ui.sky.visible && st.boost_count > 0) {
        st.boost_count = static_cast<whole>(st.boost_count - 1);
        st.boost_on = true;
    }
    show_status(form);
    show_ship_labels(form);
}

void bullet_click(Form1& form, int index) {
    GameState& st = form.st;
    if (index != 0 && st.ammo[index] <= 0) select_bullet(form, 0);
    if (st.mode != mode::kMove && st.mode != mode::kAttack) return;
    // The kind becomes the first of the three options that is checked, and only in move or attack
    // mode.
    for (int i = 0; i <= 2; ++i) {
        if (form.ui.bullet(i).value) {
            st.bullet_kind = static_cast<whole>(i);
            return;
        }
    }
}

}  // namespace cirrovane
