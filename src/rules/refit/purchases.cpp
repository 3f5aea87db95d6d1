#include "refit/purchases.h"

#include <array>

#include "state/prices.h"

namespace cirrovane {

namespace {

void raise(whole& field, int by) { field = add_whole(field, by); }

// What a purchase gives, and what it counts against its limit.
struct Purchase {
    whole* (*held)(GameState&);  // the stock with a limit, if any
    void (*apply)(GameState&);
};

constexpr whole kMostOfAStock = 10;

void count(GameState& state, RefitItem item) { raise(state.bought[index_of(item)], 1); }

// In the order of RefitItem.
const std::array<Purchase, kRefitItems> kPurchases{{
    {nullptr,
     [](GameState& s) {
         raise(player(s).durability, 50);
         count(s, RefitItem::Durability);
     }},
    {nullptr,
     [](GameState& s) {
         raise(player(s).power, 5);
         count(s, RefitItem::Power);
     }},
    {nullptr,
     [](GameState& s) {
         raise(player(s).range, 20);
         count(s, RefitItem::Range);
     }},
    {nullptr,
     [](GameState& s) {
         raise(player(s).speed, 5);
         count(s, RefitItem::Speed);
     }},
    {[](GameState& s) { return &player(s).guns; },
     [](GameState& s) {
         raise(player(s).guns, 1);
         count(s, RefitItem::Gun);
     }},
    {nullptr, [](GameState& s) { raise(player(s).fuel, 20); }},
    {[](GameState& s) { return &s.swallow_shells; },
     [](GameState& s) { raise(s.swallow_shells, 1); }},
    {[](GameState& s) { return &s.burst_shells; }, [](GameState& s) { raise(s.burst_shells, 1); }},
    {[](GameState& s) { return &s.repair_kits; }, [](GameState& s) { raise(s.repair_kits, 1); }},
    {[](GameState& s) { return &s.boosters; }, [](GameState& s) { raise(s.boosters, 1); }},
}};

}  // namespace

std::optional<whole> holding_limit(RefitItem item) {
    switch (item) {
        case RefitItem::Gun:
            return static_cast<whole>(kMostGuns);
        case RefitItem::SwallowShell:
        case RefitItem::BurstShell:
        case RefitItem::RepairKit:
        case RefitItem::Booster:
            return kMostOfAStock;
        default:
            return std::nullopt;
    }
}

void select_item(GameState& state, RefitItem item) { state.selected_item = item; }

bool confirm_purchase(GameState& state) {
    bool bought = false;
    if (state.selected_item) {
        const RefitItem item = *state.selected_item;
        const Purchase& purchase = kPurchases[index_of(item)];
        const whole price = price_of(state, item);
        const std::optional<whole> limit = holding_limit(item);
        const bool room = !limit || *purchase.held(state) < *limit;
        if (state.score >= price && room) {
            purchase.apply(state);
            state.score = add_whole(state.score, -static_cast<long long>(price));
            bought = true;
        }
    }
    update_prices(state);
    return bought;
}

void next_stage(GameState& state) {
    state.screen = Screen::Battle;
    state.turn = 1;
    state.phase = Phase::Move;
}

}  // namespace cirrovane
