/*
 * Builds the desktop window's controls in the form's ui: build_form sets the caption, client size
 * and icon, then fills the menus, the battle area, the refit frame and the panel, giving each
 * control a name, a parent, a box in pixels of that parent, and the handler its click calls.
 * form_load, set as the form's load handler, seeds the random numbers, sets the sky's size and the
 * first wait, and starts a new game.
 */
#include "window/main_window.h"

#include <string>

#include "battle/stage_setup.h"
#include "battle/turn.h"
#include "refit/refit_screen.h"
#include "savedata/save_commands.h"
#include "window/commands.h"
#include "window/preview.h"

namespace cirrovane {

namespace {

const char* const kGothic = "ＭＳ Ｐゴシック";

// Every control gets its name, parent and box here; a width and height of 0 are left for the
// control's own sizing, as make_label's labels do.
void place(Control& c, const char* name, Parent parent, float left, float top, float width,
           float height) {
    c.name = name;
    c.parent = parent;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
}

void make_frame(Frame& f, const char* name, const char* caption, float left, float top, float width,
                float height) {
    place(f, name, Parent::Form, left, top, width, height);
    f.caption = caption;
    f.font = {kGothic, 9, true, false};
}

// Most buttons take the default 73 by 25; wider ones pass their size.
void make_button(Button& b, const char* name, Parent parent, const char* caption, float left,
                 float top, ClickHandler click, float width = 73, float height = 25) {
    place(b, name, parent, left, top, width, height);
    b.caption = caption;
    b.click = click;
}

// A panel label that sizes itself to its text.
void make_label(Label& l, const char* name, const char* caption, float left, float top,
                Rgb colour = kBlack, bool bold = false) {
    place(l, name, Parent::Frame2, left, top, 0, 0);
    l.caption = caption;
    l.fore_color = colour;
    // Only bold labels get a font of their own; the others keep the label's default.
    if (bold) l.font = {kGothic, 9, true, false};
}

void make_menu_item(MenuItem& m, const char* name, const char* caption, ClickHandler click) {
    m.name = name;
    m.caption = caption;
    m.click = click;
}

void build_menus(Controls& ui) {
    ui.dat_caption = "データ";
    make_menu_item(ui.restartgame, "restartgame", "最初から", restart_click);
    make_menu_item(ui.loaddata, "loaddata", "読　込", loaddata_click);
    make_menu_item(ui.savedata, "savedata", "保　存", savedata_click);

    ui.sokudo_caption = "速度";
    // The five speed items share the name speed and are told apart by index, which indexed_click
    // receives; item 2 starts checked, matching the 20 ms wait form_load sets, since speed_click
    // gives 30 - 5 * 2.
    const char* const captions[] = {"遅", "やや遅", "普通", "やや速", "速"};
    for (int i = 0; i <= 4; ++i) {
        MenuItem& m = ui.speed(i);
        m.name = "speed";
        m.caption = captions[i];
        m.index = i;
        m.indexed_click = speed_click;
        m.checked = (i == 2);
    }
}

void build_battle_area(Controls& ui) {
    make_frame(ui.sky, "sky", "ステージ 1", 8, 0, 417, 225);
    // The picture is 400 by 200 inside the sky frame, the same size form_load gives st.sky_w and
    // st.sky_h.
    place(ui.Picture1, "Picture1", Parent::Sky, 8, 16, 400, 200);
    ui.Picture1.back_color = kSkyColour;
    ui.Picture1.mouse_down = picture1_mouse_down;
    ui.Picture1.mouse_move = picture1_mouse_move;

    place(ui.dmgview, "dmgview", Parent::Picture1, 0, 0, 0, 0);
    ui.dmgview.fore_color = kRed;
    ui.dmgview.font = {kGothic, 9.75f, true, false};

    place(ui.bomb, "bomb", Parent::Picture1, 0, 0, 16, 16);
    ui.bomb.picture = picture::kBomb;
    ui.bomb.visible = false;

    // Shells are numbered 1 to 30 and ships 0 to 5, ship 0 alone with the player's picture.
    for (int k = 1; k <= 30; ++k) {
        place(ui.ball(k), "ball", Parent::Picture1, 0, 0, 7, 7);
        ui.ball(k).picture = picture::kShell;
    }

    place(ui.gameover, "gameover", Parent::Picture1, 160, 96, 0, 0);
    ui.gameover.caption = "Game Over";
    ui.gameover.align = Align::Centre;
    ui.gameover.font = {kGothic, 15.75f, false, true};
    ui.gameover.visible = false;

    ui.Line1.name = "Line1";
    ui.Line1.border_width = 2;

    for (int s = 0; s <= 5; ++s) {
        place(ui.ship(s), "ship", Parent::Picture1, 0, 0, 16, 16);
        ui.ship(s).picture = s == 0 ? picture::kPlayer : picture::kEnemy;
        Label& no = ui.shipno2(s);
        place(no, "shipno2", Parent::Picture1, 0, 0, 0, 0);
        no.caption = std::to_string(s);
        no.enabled = false;
    }
    place(ui.ship2, "ship2", Parent::Picture1, 0, 0, 16, 16);
    ui.ship2.picture = picture::kGhost;
}

void build_refit_frame(Controls& ui) {
    // The refit frame shares the sky frame's left and width and reaches down to its bottom at 225,
    // so when shown it covers the sky's lower part.
    make_frame(ui.shipablup, "shipablup", "船体改造･強化", 8, 64, 417, 161);
    ui.shipablup.visible = false;
    const Parent p = Parent::Shipablup;
    make_button(ui.hienup, "hienup", p, "飛燕弾+1", 8, 24, hienup_click);
    make_button(ui.sakuup, "sakuup", p, "炸裂弾+1", 8, 56, sakuup_click);
    make_button(ui.boostup, "boostup", p, "ブースター", 8, 88, boostup_click);
    make_button(ui.repkitup, "repkitup", p, "修理キット", 8, 120, repkitup_click);
    make_button(ui.hpup, "hpup", p, "耐久+50", 88, 24, hpup_click);
    make_button(ui.fuelup, "fuelup", p, "燃料+20", 88, 56, fuelup_click);
    make_button(ui.spdup, "spdup", p, "船速+5", 88, 88, spdup_click);
    // This button spans two columns, 153 wide instead of 73.
    make_button(ui.shipablup_close, "shipablup_close", p, "次のステージへ", 88, 120,
                shipablup_close_click, 153, 25);
    make_button(ui.powup, "powup", p, "威力+5", 168, 24, powup_click);
    make_button(ui.rngup, "rngup", p, "射程+20", 168, 56, rngup_click);
    make_button(ui.gunup, "gunup", p, "砲数+1", 168, 88, gunup_click);
    make_button(ui.kettei, "kettei", p, "決定", 328, 120, kettei_click);
    ui.kettei.visible = false;

    // The description box keeps its 153 by 97 size and wraps its text rather than sizing to it.
    place(ui.enhanscap, "enhanscap", p, 256, 16, 153, 97);
    ui.enhanscap.caption = "説明";
    ui.enhanscap.auto_size = false;
    ui.enhanscap.word_wrap = true;
}

void build_panel(Controls& ui) {
    // The panel sits under the battle frame, across the same 417 pixels.
    place(ui.Frame2, "Frame2", Parent::Form, 8, 224, 417, 81);
    const Parent p = Parent::Frame2;
    make_button(ui.boostuse, "boostuse", p, "ブースター 0", 8, 16, boostuse_click, 89, 25);
    make_button(ui.repairkit, "repairkit", p, "修理キット 0", 8, 48, repairkit_click, 89, 25);

    make_label(ui.Label1, "Label1", "移動指令", 112, 16, kBlue, true);
    ui.Label1.align = Align::Centre;

    const char* const captions[] = {"通常弾", "飛燕弾 0", "炸裂弾 0"};
    const float widths[] = {57, 73, 73};
    const float heights[] = {12, 12, 13};
    for (int i = 0; i <= 2; ++i) {
        OptionButton& b = ui.bullet(i);
        // The three options stand in rows at 32, 48 and 64.
        place(b, "bullet", p, 112, 32 + 16.0f * i, widths[i], heights[i]);
        b.caption = captions[i];
        b.value = (i == 0);
    }
    // One handler serves all three options, told apart by index.
    ui.bullet_click = bullet_click;

    make_label(ui.turnview, "turnview", "ターン 1", 200, 16, kBlue, true);
    make_label(ui.view_hp, "view_hp", "耐久", 200, 32);
    make_label(ui.view_fuel, "view_fuel", "燃料", 200, 48);
    make_label(ui.view_spd, "view_spd", "船速", 200, 64);
    make_label(ui.shippntview, "shippntview", "得点 0", 272, 16, kBlue, true);
    make_label(ui.view_pow, "view_pow", "威力", 272, 32);
    make_label(ui.view_rng, "view_rng", "射程", 272, 48);
    make_label(ui.view_gun, "view_gun", "砲数", 272, 64);

    make_button(ui.restartbutton, "restartbutton", p, "最初から", 344, 16, restart_click, 65, 25);
    make_button(ui.game_endbutton, "game_endbutton", p, "終了", 344, 48, game_end_click, 65, 25);
}

}  // namespace

void build_form(Form1& form) {
    Controls& ui = form.ui;
    ui.caption = "Cirrovane";
    // The client size leaves an 8-pixel margin: 8 + 417 + 8 = 433 across, and the panel's 224 + 81
    // + 8 = 313 down.
    ui.client_width = 433;
    ui.client_height = 313;
    ui.icon = picture::kPlayer;
    build_menus(ui);
    build_battle_area(ui);
    build_refit_frame(ui);
    build_panel(ui);
    // The load handler is only set here; form_load runs when the form is loaded.
    form.load = form_load;
}

void form_load(Form1& form) {
    form.sys.seed_random_from_clock();
    // The sky's size matches Picture1's 400 by 200.
    form.st.sky_w = 400;
    form.st.sky_h = 200;
    form.st.wait_ms = 20;
    new_game(form);
}

}  // namespace cirrovane
