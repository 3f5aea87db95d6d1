#include "state/prices.h"

namespace cirrovane {

namespace {

void grow(GameState& state, RefitItem item, long long step) {
    state.price[index_of(item)] = clamp_whole((state.bought[index_of(item)] + 2LL) * step);
}

}  // namespace

void update_prices(GameState& state) {
    grow(state, RefitItem::Durability, 100);
    grow(state, RefitItem::Power, 100);
    grow(state, RefitItem::Speed, 100);
    grow(state, RefitItem::Range, 100);
    grow(state, RefitItem::Gun, 400);
}

}  // namespace cirrovane
