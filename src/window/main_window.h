#pragma once

#include "runtime/form1.h"

namespace cirrovane {

// Lays out every control of the window with its initial caption, position,
// font and state, and binds the event handlers. Runs once, before Load.
void build_form(Form1& form);

// Load of Form1: seed, settings, then a new game.
void form_load(Form1& form);

}  // namespace cirrovane
