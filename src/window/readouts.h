#pragma once

#include "runtime/form1.h"

namespace cirrovane {

// Turn the game state into captions; they hold no state of their own.
void show_status(Form1& form);
void show_ship_labels(Form1& form);
void show_turn(Form1& form);

// "得点 " and the score, written by several rules besides show_status.
void show_score(Form1& form);

}  // namespace cirrovane
