/*
 * Writes each refit item's price into the state: growing prices come from how often the item was
 * bought, and the rest copy their rule's fixed price.
 */
#include "state/prices.h"

#include "state/refit_items.h"

namespace cirrovane {

void update_prices(GameState& state) {
    for (std::size_t i = 0; i < kRefitItems; ++i) {
        const RefitItemRule& rule = rule_of(static_cast<RefitItem>(i));
        // Worked out in long long, then saturated at kWholeMax. For example, bought 3 times with a
        // step of 100 gives (3 + 2) × 100 = 500.
        if (rule.price_grows) state.price[i] = clamp_whole((state.bought[i] + 2LL) * rule.price);
    }
}

void set_fixed_prices(GameState& state) {
    for (std::size_t i = 0; i < kRefitItems; ++i) {
        const RefitItemRule& rule = rule_of(static_cast<RefitItem>(i));
        if (!rule.price_grows) state.price[i] = rule.price;
    }
}

}  // namespace cirrovane
