#pragma once

#include <vector>

#include "game_fixture.h"

namespace cirrovane::testing {

// Puts ship s at (x, y), already standing at its destination.
inline void put_ship(GameState& st, int s, float x, float y) {
    st.ship_x[s] = st.dest_x[s] = x;
    st.ship_y[s] = st.dest_y[s] = y;
}

inline void sink(GameState& st, int s) { st.dmg[s] = st.hp[s]; }

// Selects shell-kind button i without running the group's click handler, as
// the buttons stand when a volley starts.
inline void press_bullet(Controls& ui, int i) {
    for (int j = 0; j <= 2; ++j)
        ui.bullet(j).value = (j == i);
}

// Shows shell k at (x, y), live.
inline void put_shell(GameState& st, Controls& ui, int k, float x, float y) {
    st.ball_x[k] = x;
    st.ball_y[k] = y;
    ui.ball(k).visible = true;
}

// A loaded stage-1 game arranged so that the player's shells fly alone: the
// player at (50, 100) with one gun of range 160, the flagship parked at
// (380, 30) firing level to the right, out of the area within 18 frames and
// far from every other path, and the escort sunk. The turn is resolving, as
// it is whenever a volley flies.
inline void quiet_field(TestGame& g) {
    g.load(1);
    GameState& st = g.st();
    st.enemy_count = 2;
    put_ship(st, 0, 50, 100);
    put_ship(st, 1, 380, 30);
    st.aim[1] = 0;
    st.rng[1] = 140;
    st.gun[1] = 1;
    put_ship(st, 2, 200, 150);
    sink(st, 2);
    st.mode = mode::kWait;
}

// Records a copy of the state at every pause.
inline void record_frames(TestGame& g, std::vector<GameState>& frames) {
    g.sys.on_pause = [&g, &frames](int) { frames.push_back(g.st()); };
}

}  // namespace cirrovane::testing
