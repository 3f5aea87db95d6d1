#pragma once

#include <array>
#include <cstddef>

#include "battle/stage_setup.h"
#include "scripted_random.h"
#include "state/game_state.h"

namespace cirrovane::testing {

inline Ship& ship(GameState& state, int s) { return state.ships[static_cast<std::size_t>(s)]; }
inline const Ship& ship(const GameState& state, int s) {
    return state.ships[static_cast<std::size_t>(s)];
}
inline Shell& shell(GameState& state, int s, int gun) {
    return ship(state, s).shells[static_cast<std::size_t>(gun)];
}

// Puts ship s at (x, y), already standing at its destination.
inline void put_ship(GameState& state, int s, float x, float y) {
    ship(state, s).x = ship(state, s).dest_x = x;
    ship(state, s).y = ship(state, s).dest_y = y;
}

inline void sink(GameState& state, int s) { ship(state, s).damage = ship(state, s).durability; }

// The shell of ship s's gun (from 0) in flight at (x, y).
inline void put_shell(GameState& state, int s, int gun, float x, float y) {
    Shell& flying = shell(state, s, gun);
    flying.x = x;
    flying.y = y;
    flying.live = true;
}

// The prices of durability, power, range, speed and a gun: the ones that grow.
inline std::array<int, 5> growing_prices(const GameState& state) {
    return {price_of(state, RefitItem::Durability), price_of(state, RefitItem::Power),
            price_of(state, RefitItem::Range), price_of(state, RefitItem::Speed),
            price_of(state, RefitItem::Gun)};
}

// A game as the program starts it, on the game's own generator with `seed`.
inline GameState started_game(unsigned seed = 1) {
    GameState state;
    ScriptedRandom random(seed);
    start_game(state, random);
    return state;
}

// A new game arranged so that the player's shells fly alone: the player at
// (50, 100) with one gun of range 160, the flagship parked at (380, 30)
// firing level to the right, out of the area within 18 frames and far from
// every other path, and the escort sunk. The turn is being worked out, as it
// is whenever a volley flies.
inline GameState quiet_field() {
    GameState state = started_game();
    state.enemy_count = 2;
    put_ship(state, 0, 50, 100);
    put_ship(state, 1, 380, 30);
    ship(state, 1).aim = 0;
    ship(state, 1).range = 140;
    ship(state, 1).guns = 1;
    put_ship(state, 2, 200, 150);
    sink(state, 2);
    state.phase = Phase::Wait;
    return state;
}

}  // namespace cirrovane::testing
