/*
 * Handles the refit screen's buying: select_item remembers an offer, and confirm_purchase checks
 * the score and stock limit, adds the item's step, counts purchases for growing prices, pays and
 * reprices. next_stage then returns to battle at turn 1.
 */
#include "refit/purchases.h"

#include "state/prices.h"
#include "state/refit_items.h"

namespace cirrovane {

void select_item(GameState& state, RefitItem item) { state.selected_item = item; }

bool confirm_purchase(GameState& state) {
    bool bought = false;
    if (state.selected_item) {
        const RefitItem item = *state.selected_item;
        const RefitItemRule& rule = rule_of(item);
        whole& stock = stock_of(state, item);
        const whole price = price_of(state, item);
        // Without a limit there is always room; with a limit of 5, a stock of 5 is refused.
        const bool room = !rule.limit || stock < *rule.limit;
        if (state.score >= price && room) {
            stock = add_whole(stock, rule.step);
            // Only a price that grows needs the count of purchases.
            if (rule.price_grows) {
                whole& count = state.bought[index_of(item)];
                count = add_whole(count, 1);
            }
            state.score = add_whole(state.score, -static_cast<long long>(price));
            bought = true;
        }
    }
    // Prices are refreshed even when nothing was offered or bought.
    update_prices(state);
    return bought;
}

void next_stage(GameState& state) {
    state.screen = Screen::Battle;
    state.turn = 1;
    state.phase = Phase::Move;
}

}  // namespace cirrovane
