#pragma once

#include "state/game_state.h"

namespace cirrovane {

// What each refit item costs: the five improvements grow by a step with each
// purchase of them, the rest stay as a new game set them.
void update_prices(GameState& state);

}  // namespace cirrovane
