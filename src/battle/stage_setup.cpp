/*
 * Starts a game and builds the fleet for each stage. `new_game` resets the board and the player,
 * then calls `setup_stage`. `setup_stage` draws a centre for the player and an enemy count, then
 * for each enemy draws a centre and a type, and scales that type's stats by the stage. Positions
 * and sizes must be set before `place_shell`'s sibling `place_ship` reads them, so each ship is
 * filled before its sprite, label and shell start points are laid out. Slots past the fleet are
 * hidden.
 */
#include "battle/stage_setup.h"

#include <algorithm>
#include <array>
#include <string>

#include "window/readouts.h"

namespace cirrovane {

namespace {

constexpr std::array<EnemyType, 5> kEnemyTypes{{
    {100, 30, 140, 25, 90, 1, 25, "ship2.bmp", 16, 16},
    {60, 50, 120, 30, 65, 1, 20, "ship3.bmp", 16, 12},
    {160, 35, 150, 25, 160, 2, 30, "ship4.bmp", 24, 16},
    {240, 25, 180, 32, 250, 3, 30, "ship5.bmp", 32, 24},
    {350, 20, 160, 28, 400, 4, 40, "ship6.bmp", 48, 32},
}};

// base × (1 + r × stage × per_stage), in double precision before the floor.
whole scaled(whole base, float r, whole stage, double per_stage) {
    // For example, base 100 with r = 0.5 at stage 4 and per_stage 0.05 gives 100 × 1.1, which
    // floors to 110.
    return floor_whole(base * (1 + double{r} * stage * per_stage));
}

void fill_enemy(Form1& form, int i, const EnemyType& type) {
    GameState& st = form.st;
    // Each stat takes its own draw, in the order spd, rng, pow, hp. hp grows fastest with the
    // stage.
    st.spd[i] = scaled(type.spd, form.sys.random(), st.stage, 0.05);
    st.rng[i] = scaled(type.rng, form.sys.random(), st.stage, 0.05);
    st.pow[i] = scaled(type.pow, form.sys.random(), st.stage, 0.04);
    st.hp[i] = scaled(type.hp, form.sys.random(), st.stage, 0.1);
    st.gun[i] = type.gun;
    st.fuel[i] = type.fuel;
    st.pnt[i] = type.pnt;
    form.ui.ship(i).picture = form.sys.load_picture(type.picture_file);
    st.ship_w[i] = type.w;
    st.ship_h[i] = type.h;
}

void place_ship(Form1& form, int s) {
    const GameState& st = form.st;
    Image& ship = form.ui.ship(s);
    ship.left = st.ship_x[s] - st.ship_w[s] / 2.0f;
    ship.top = st.ship_y[s] - st.ship_h[s] / 2.0f;
    ship.width = st.ship_w[s];
    ship.height = st.ship_h[s];
    Label& no = form.ui.shipno2(s);
    no.top = ship.top;
    no.left = ship.left + st.ship_w[s] + 5;
    ship.visible = true;
    no.visible = true;
}

// Hides a slot's sprite, its label and all five of its shells, so a fleet smaller than the last
// stage's leaves nothing stale on screen.
void hide_slot(Form1& form, int s) {
    form.ui.ship(s).visible = false;
    form.ui.shipno2(s).visible = false;
    for (int g = 1; g <= 5; ++g)
        form.ui.ball(shell_slot(s, g)).visible = false;
}

}  // namespace

const EnemyType& enemy_type(int type) {
    // A roll above 5 takes the strongest row and one below 1 takes the first. At stage 18, r = 0.9
    // gives 0.9 × 18 / 3 + 1 = 6.4, which floors to 6 and is clamped to type 5.
    return kEnemyTypes[static_cast<std::size_t>(std::clamp(type, 1, 5) - 1)];
}

void player_defaults(GameState& st) {
    st.hp[0] = 100;
    st.dmg[0] = 0;
    st.rng[0] = 160;
    st.gun[0] = 1;
    st.spd[0] = 30;
    st.pow[0] = 30;
    st.fuel[0] = 30;
    st.ship_w[0] = 16;
    st.ship_h[0] = 16;
    // Indices 1 and 2 are the two special shell kinds that `use_special_shell` spends.
    st.ammo[1] = 3;
    st.ammo[2] = 3;
    st.repkit_count = 3;
    st.boost_count = 3;
    st.bought_hp = st.bought_pow = st.bought_spd = st.bought_rng = st.bought_gun = 0;
    st.price_fuel = st.price_hien = st.price_saku = st.price_rep = st.price_boost = 100;
}

void random_position(Form1& form, int s) {
    // For r in [0,1), x falls in 50..349 and y in 50..149.
    form.st.ship_x[s] = static_cast<float>(floor_whole(double{form.sys.random()} * 300) + 50);
    form.st.ship_y[s] = static_cast<float>(floor_whole(double{form.sys.random()} * 100) + 50);
}

void setup_stage(Form1& form) {
    GameState& st = form.st;
    random_position(form, kPlayer);
    st.no_damage = true;
    // At stage 1 this is always 2. At stage 6, r = 0.9 gives 2.7 + 2, which floors to 4. The count
    // never passes 5, the last slot.
    st.enemy_count = std::min<whole>(floor_whole(double{form.sys.random()} * st.stage / 2 + 2), 5);
    for (int i = 1; i <= st.enemy_count; ++i) {
        random_position(form, i);
        const whole type = floor_whole(double{form.sys.random()} * st.stage / 3 + 1);
        fill_enemy(form, i, enemy_type(type));
    }
    // Slot 0, the player, is laid out here along with the enemies.
    for (int s = 0; s <= st.enemy_count; ++s) {
        st.dmg[s] = 0;
        place_ship(form, s);
        show_ship_labels(form);
        for (int g = 1; g <= 5; ++g) {
            const int k = shell_slot(s, g);
            form.ui.ball(k).visible = false;
            // All five shells start hidden, but only those of guns the ship has are given its
            // centre as a start point.
            if (g <= st.gun[s]) {
                st.ball_x[k] = st.ship_x[s];
                st.ball_y[k] = st.ship_y[s];
            }
        }
    }
    for (int s = st.enemy_count + 1; s <= 5; ++s)
        hide_slot(form, s);
}

void new_game(Form1& form) {
    GameState& st = form.st;
    Controls& ui = form.ui;
    ui.sky.visible = true;
    ui.gameover.visible = false;
    st.stage = 1;
    // The stage caption shown on the sky.
    ui.sky.caption = "ステージ " + std::to_string(st.stage);
    st.turn = 1;
    show_turn(form);
    st.pnt[0] = 0;
    ui.shipablup.visible = false;
    player_defaults(st);
    setup_stage(form);
    show_status(form);
    st.mode = mode::kMove;
    // The aim line shrinks to a point on the player.
    ui.Line1.x1 = ui.Line1.x2 = st.ship_x[0];
    ui.Line1.y1 = ui.Line1.y2 = st.ship_y[0];
    ui.dmgview.visible = false;
    ui.ship2.visible = false;
    // Balls numbered past the player's gun count, up to 5, are hidden.
    for (int k = st.gun[0] + 1; k <= 5; ++k)
        ui.ball(k).visible = false;
}

}  // namespace cirrovane
