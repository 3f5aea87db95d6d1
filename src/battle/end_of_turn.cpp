/*
 * Decides what follows a resolved volley: a sunk player ends the game, a surviving flagship lets
 * the battle go on, and otherwise the stage is scored, its board shown for two seconds and the
 * next stage set up.
 */
#include "battle/end_of_turn.h"

#include <string>

#include "battle/stage_setup.h"
#include "refit/refit_screen.h"
#include "window/readouts.h"

namespace cirrovane {

namespace {

constexpr int kBoardMs = 2000;

// Adds a bonus to the score and its line to the results board.
void award(GameState& st, std::string& board, const char* title, long long bonus) {
    const whole paid = clamp_whole(bonus);
    st.pnt[0] = add_whole(st.pnt[0], paid);
    board += title + std::to_string(paid) + "\r\n";
}

bool all_enemies_sunk(const GameState& st) {
    for (int i = 1; i <= st.enemy_count; ++i) {
        if (st.afloat(i)) return false;
    }
    return true;
}

// The clear bonus is paid directly because its line joins the stage heading. For stage 3 cleared
// on turn 4 with no damage and every enemy sunk the board pays 130, then 30, 30 and 3 * (20 - 8) =
// 36.
std::string score_stage(GameState& st) {
    const long long s = st.stage;
    const long long t = st.turn;
    std::string board = "Stage " + std::to_string(s) + " Clear!! +";
    const whole clear = clamp_whole(s * 10 + 100);
    st.pnt[0] = add_whole(st.pnt[0], clear);
    board += std::to_string(clear) + "\r\n";
    if (st.no_damage) award(st, board, "No Damage Bonus +", s * 10);
    if (all_enemies_sunk(st)) award(st, board, "All Bonus +", s * 10);
    if (t < 10) award(st, board, "10Turn Bonus +", s * (20 - 2 * t));
    return board;
}

}  // namespace

void end_of_turn(Form1& form) {
    GameState& st = form.st;
    Controls& ui = form.ui;
    // A volley that sinks both the player and the flagship is a loss.
    if (st.sunk(kPlayer)) {
        st.mode = mode::kGameover;
        ui.gameover.caption = "-Game Over-";
        ui.gameover.visible = true;
        return;
    }
    if (st.afloat(kFlagship)) return;

    ui.gameover.caption = score_stage(st);
    show_score(form);
    ui.gameover.visible = true;
    form.sys.refresh();
    pause_ms(form, kBoardMs);
    ui.gameover.visible = false;
    // The stage is advanced before setup_stage and update_prices run, so both find the new number
    // in st.
    st.stage = add_whole(st.stage, 1);
    ui.sky.visible = false;
    ui.shipablup.visible = true;
    setup_stage(form);
    update_prices(st);
}

}  // namespace cirrovane
