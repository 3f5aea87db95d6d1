#pragma once

#include "runtime/form1.h"

namespace cirrovane {

// Every afloat ship fires one shell per gun; the shells fly until none is left
// in flight, then the turn is counted and judged.
void fire_volley(Form1& form);
// Visible shells still inside the flight bounds.
int count_shells_in_flight(Form1& form);

}  // namespace cirrovane
