#pragma once

#include "state/game_state.h"

namespace cirrovane {

// Offers an item for purchase; it stays offered until another is chosen.
void select_item(GameState& state, RefitItem item);
// Buys the offered item at its current price if the score covers it and its
// limit allows (state/refit_items), then reprices. A refusal is silent. Returns whether it bought.
bool confirm_purchase(GameState& state);
// Leaves the refit screen for the battle of the current stage, at turn 1.
void next_stage(GameState& state);

}  // namespace cirrovane
