#pragma once

#include "runtime/form1.h"

namespace cirrovane {

// Tests every live shell against the ships of the other side.
void resolve_hits(Form1& form);
// Shows damage d on ship t and knocks it 20 pixels down.
void hit_effect(Form1& form, whole d, int t);
// Sinks ship t once its damage reaches its durability, paying its points.
void check_sunk(Form1& form, int t);

}  // namespace cirrovane
