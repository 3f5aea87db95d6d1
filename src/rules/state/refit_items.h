#pragma once

#include <optional>

#include "state/game_state.h"

namespace cirrovane {

// What one refit item is: the stock a purchase adds to, by how much, the most
// the player may hold, and what it costs.
struct RefitItemRule {
    // The stock: a count the game keeps, or a stat of the player's ship.
    whole GameState::*of_game = nullptr;
    whole Ship::*of_player = nullptr;
    whole step = 0;              // what one purchase adds
    std::optional<whole> limit;  // no purchase once the stock is this high
    // A fixed price, set when a new game begins; or, for an item whose price
    // grows, the price of each step of growth: (purchases so far + 2) × it.
    // Only the purchases of such an item are counted.
    whole price = 0;
    bool price_grows = false;
};

const RefitItemRule& rule_of(RefitItem item);

// The stock a purchase of the item adds to.
whole& stock_of(GameState& state, RefitItem item);

}  // namespace cirrovane
