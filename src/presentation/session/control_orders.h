#pragma once

#include <optional>

#include "layout/window_layout.h"
#include "session/input.h"

namespace cirrovane {

// What pressing a control of the window asks of the game: a button's order,
// or the shell an option chooses. Nothing for a control that only shows.
std::optional<Input> order_of(Widget control);

}  // namespace cirrovane
