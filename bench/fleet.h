#pragma once

#include <cstdint>

#include "battle/stage_setup.h"
#include "battle/turn.h"
#include "runtime/form1.h"
#include "window/readouts.h"

namespace cirrovane::bench {

// A fast generator with a fixed seed: the benchmarks replay the same turn
// every time, so that their figures compare from run to run.
class FastRandom {
  public:
    void seed(std::uint64_t s) { state_ = s * 0x9E3779B97F4A7C15ull + 1; }
    float next() {
        // xorshift64*, top 24 bits into a float's mantissa: evenly spread and
        // always below 1.
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t v = state_ * 0x2545F4914F6CDD1Dull;
        return static_cast<float>(v >> 40) * (1.0f / 16777216.0f);
    }

  private:
    std::uint64_t state_ = 1;
};

inline constexpr std::uint64_t kTurnSeed = 20;

// Where the second click of the benchmarked turn lands: up and to the right,
// into the fleet.
inline constexpr float kAimX = 300, kAimY = 60;

// Ship centres: the player on the left, the fleet spread over the right, so
// that some shells strike and the rest fly out of the area.
inline constexpr float kShipX[] = {70, 250, 300, 340, 280, 360};
inline constexpr float kShipY[] = {120, 60, 110, 150, 160, 40};

// A loaded game turned into stage 20 with a full fleet: five enemy ships of
// the strongest type, stats as a middling roll at stage 20 gives them, and the
// player refitted to match. Every ship carries five guns, so thirty shells fly.
// The first click has been given: the game waits for the firing order.
inline void stage20_fleet(Form1& form) {
    GameState& st = form.st;
    Controls& ui = form.ui;
    st.stage = 20;
    ui.sky.caption = "ステージ 20";
    st.enemy_count = 5;
    const EnemyType& strongest = enemy_type(5);
    for (int s = 0; s <= 5; ++s) {
        st.ship_x[s] = st.dest_x[s] = kShipX[s];
        st.ship_y[s] = st.dest_y[s] = kShipY[s];
        st.dmg[s] = 0;
        st.gun[s] = 5;
        if (s == kPlayer) {
            st.hp[s] = 2000;
            st.pow[s] = 90;
            st.rng[s] = 220;
            st.spd[s] = 60;
            st.fuel[s] = 100;
        } else {
            st.hp[s] = 800;
            st.pow[s] = 39;
            st.rng[s] = 240;
            st.spd[s] = 30;
            st.fuel[s] = strongest.fuel;
            st.pnt[s] = strongest.pnt;
            st.ship_w[s] = strongest.w;
            st.ship_h[s] = strongest.h;
            ui.ship(s).picture = form.sys.load_picture(strongest.picture_file);
        }
        Image& ship = ui.ship(s);
        ship.left = st.ship_x[s] - st.ship_w[s] / 2.0f;
        ship.top = st.ship_y[s] - st.ship_h[s] / 2.0f;
        ship.width = st.ship_w[s];
        ship.height = st.ship_h[s];
        ship.visible = true;
        ui.shipno2(s).left = ship.left + st.ship_w[s] + 5;
        ui.shipno2(s).top = ship.top;
        ui.shipno2(s).visible = true;
    }
    show_ship_labels(form);
    show_status(form);
    show_turn(form);
    st.mode = mode::kMove;
    // The move order: a short hop up and to the right.
    picture1_mouse_down(form, 1, 0, 95, 100);
}

// The firing order: the second click, which runs the whole turn.
inline void fire(Form1& form) { picture1_mouse_down(form, 1, 0, kAimX, kAimY); }

}  // namespace cirrovane::bench
