#include "state/refit_items.h"

#include <array>

namespace cirrovane {

namespace {

constexpr whole kMostOfAStock = 10;

constexpr RefitItemRule improves(whole Ship::*stat, whole step, whole price_step,
                                 std::optional<whole> limit = std::nullopt) {
    return {nullptr, stat, step, limit, price_step, true};
}
constexpr RefitItemRule stocks(whole GameState::*count) {
    return {count, nullptr, 1, kMostOfAStock, 100, false};
}

// Every item of the refit screen, in the order of RefitItem: the one place
// that says what a purchase gives, how far, and for how much.
constexpr std::array<RefitItemRule, kRefitItems> kRefitItemRules{{
    improves(&Ship::durability, 50, 100),
    improves(&Ship::power, 5, 100),
    improves(&Ship::range, 20, 100),
    improves(&Ship::speed, 5, 100),
    improves(&Ship::guns, 1, 400, kMostGuns),
    {nullptr, &Ship::fuel, 20, std::nullopt, 100, false},
    stocks(&GameState::swallow_shells),
    stocks(&GameState::burst_shells),
    stocks(&GameState::repair_kits),
    stocks(&GameState::boosters),
}};

}  // namespace

const RefitItemRule& rule_of(RefitItem item) { return kRefitItemRules[index_of(item)]; }

whole& stock_of(GameState& state, RefitItem item) {
    const RefitItemRule& rule = rule_of(item);
    if (rule.of_game != nullptr) return state.*rule.of_game;
    return player(state).*rule.of_player;
}

}  // namespace cirrovane
