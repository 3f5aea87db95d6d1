#pragma once

#include "state/game_state.h"

namespace cirrovane {

// What each refit item costs (state/refit_items): the items whose price grows
// go up by a step with each purchase of them; the rest keep the fixed price
// a new game gives them.
void update_prices(GameState& state);
void set_fixed_prices(GameState& state);

}  // namespace cirrovane
