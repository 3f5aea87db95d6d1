/*
 * Plays one volley. `use_special_shell` settles which shell the player fires. `launch` puts one
 * shell per gun of each afloat ship at its centre, with a speed of `rng` along its aim, fanned out
 * by gun number. The loop then repeats hit resolution, one movement step and a pause until
 * `count_shells_in_flight` finds nothing left. After that the shell choice is reset, the turn is
 * counted and `end_of_turn` judges it.
 */
#include "battle/volley.h"

#include <array>
#include <cmath>
#include <string>

#include "battle/end_of_turn.h"
#include "battle/hits.h"
#include "window/readouts.h"

namespace cirrovane {

namespace {

// The fan of a ship's guns, in radians from its aim, by gun number.
constexpr std::array<double, 6> kSpread{0, 0, 0.1, -0.1, 0.2, -0.2};
// Each frame moves a shell by its velocity × 0.02, then adds 9.8 to `vy`.
constexpr double kFrameTime = 0.02;
constexpr double kGravity = 9.8;

void place_shell(Form1& form, int k) {
    form.ui.ball(k).left = form.st.ball_x[k] - 3;
    form.ui.ball(k).top = form.st.ball_y[k] - 3;
}

// Spends a special shell if one is selected and in stock; otherwise the
// normal kind is selected.
void use_special_shell(Form1& form) {
    GameState& st = form.st;
    const char* const captions[] = {"", "飛燕弾 ", "炸裂弾 "};
    for (int kind = 1; kind <= 2; ++kind) {
        // Kind 1 is checked before kind 2. A selected kind with no stock falls through, and the
        // normal shell is selected.
        if (form.ui.bullet(kind).value && st.ammo[kind] > 0) {
            st.ammo[kind] = static_cast<whole>(st.ammo[kind] - 1);
            form.ui.bullet(kind).caption = captions[kind] + std::to_string(st.ammo[kind]);
            return;
        }
    }
    select_bullet(form, 0);
}

void launch(Form1& form) {
    GameState& st = form.st;
    for (int s = 0; s <= st.enemy_count; ++s) {
        if (st.sunk(s)) continue;
        for (int g = 1; g <= st.gun[s]; ++g) {
            const int k = shell_slot(s, g);
            st.ball_x[k] = st.ship_x[s];
            st.ball_y[k] = st.ship_y[s];
            form.ui.ball(k).visible = true;
            place_shell(form, k);
            // Index 0 of `kSpread` is unused. For gun 3 with aim 0 and rng 160, the shell flies at
            // 0.1 rad, so vx ≈ 159.2 and vy ≈ 16.0.
            const double a = st.aim[s] + kSpread[static_cast<std::size_t>(g)];
            st.ball_vx[k] = static_cast<float>(st.rng[s] * std::cos(a));
            st.ball_vy[k] = static_cast<float>(st.rng[s] * std::sin(a));
        }
    }
}

// Shows each shell where this frame's hits were tested, then moves it on.
void advance_shells(Form1& form) {
    GameState& st = form.st;
    for (int s = 0; s <= st.enemy_count; ++s) {
        // The player's shells of `bullet_kind` 1 fly straight, with no gravity.
        const bool straight = st.bullet_kind == 1 && s == kPlayer;
        for (int g = 1; g <= st.gun[s]; ++g) {
            const int k = shell_slot(s, g);
            // The shell is drawn before it moves, so the screen shows where this frame's hits were
            // tested.
            place_shell(form, k);
            st.ball_x[k] = static_cast<float>(st.ball_x[k] + st.ball_vx[k] * kFrameTime);
            st.ball_y[k] = static_cast<float>(st.ball_y[k] + st.ball_vy[k] * kFrameTime);
            if (!straight) st.ball_vy[k] = static_cast<float>(st.ball_vy[k] + kGravity);
        }
    }
}

}  // namespace

int count_shells_in_flight(Form1& form) {
    const GameState& st = form.st;
    int count = 0;
    for (int s = 0; s <= st.enemy_count; ++s) {
        for (int g = 1; g <= st.gun[s]; ++g) {
            const int k = shell_slot(s, g);
            // A shell may rise up to a full sky height above the top and still count, so a high
            // arc can come back down. A hidden ball no longer counts.
            if (form.ui.ball(k).visible && st.ball_x[k] > -20 && st.ball_x[k] < st.sky_w + 30 &&
                st.ball_y[k] < st.sky_h + 30 && st.ball_y[k] > -st.sky_h) {
                ++count;
            }
        }
    }
    return count;
}

void fire_volley(Form1& form) {
    GameState& st = form.st;
    use_special_shell(form);
    launch(form);
    // The volley lasts until every shell is hidden or out of bounds.
    while (count_shells_in_flight(form) > 0) {
        resolve_hits(form);
        advance_shells(form);
        pause_ms(form, st.wait_ms);
    }
    select_bullet(form, 0);
    // The next volley starts from the normal shell unless another is chosen.
    st.bullet_kind = 0;
    st.turn = add_whole(st.turn, 1);
    show_turn(form);
    end_of_turn(form);
}

}  // namespace cirrovane
