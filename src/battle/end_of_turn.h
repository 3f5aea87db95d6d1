#pragma once

#include "runtime/form1.h"

namespace cirrovane {

// Judges the turn: a loss, the battle going on, or a stage clear with its
// results board, after which the refit screen opens on the next fleet.
void end_of_turn(Form1& form);

}  // namespace cirrovane
