#pragma once

#include "battle/game_state.h"
#include "runtime/controls.h"
#include "runtime/services.h"

namespace cirrovane {

// The one window: it owns the game state and the controls, and reaches the
// outside world through its services.
struct Form1 {
    explicit Form1(Services& services) : sys(services) {}

    GameState st;
    Controls ui;
    Services& sys;
    ClickHandler load = nullptr;
};

// Selects bullet(i): clears the others of the group and runs the group's
// click handler at once, nested in whatever handler is running.
void select_bullet(Form1& form, int i);

// Pause for a real number of milliseconds, rounded to a whole number.
void pause_ms(Form1& form, double ms);

}  // namespace cirrovane
