#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/whole.h"

namespace cirrovane {

// Player is slot 0, the enemy flagship slot 1, escorts 2 to 5.
inline constexpr int kShipSlots = 6;
inline constexpr int kPlayer = 0;
inline constexpr int kFlagship = 1;
inline constexpr int kMaxEnemies = 5;
// Shell slots run 1 to 30; index 0 of the shell tables is never used.
inline constexpr int kShellSlots = 30;
inline constexpr int kGunsPerShip = 5;

// The shell slot that gun g (1 to 5) of ship s owns.
constexpr int shell_slot(int s, int g) { return g + 5 * s; }

namespace mode {
inline constexpr const char* kMove = "move";
inline constexpr const char* kAttack = "attack";
inline constexpr const char* kWait = "wait";
inline constexpr const char* kGameover = "gameover";
}  // namespace mode

// Everything a running game knows, apart from what the controls show.
// A plain aggregate: copying it is how tests snapshot a game.
struct GameState {
    // Ship table, indexed by slot.
    std::array<float, kShipSlots> ship_x{}, ship_y{};
    std::array<whole, kShipSlots> ship_w{}, ship_h{};
    std::array<whole, kShipSlots> spd{}, rng{}, pow{}, hp{}, gun{}, fuel{}, dmg{}, pnt{};
    std::array<float, kShipSlots> dest_x{}, dest_y{}, aim{};

    // Shell table, indexed 1 to 30.
    std::array<float, kShellSlots + 1> ball_x{}, ball_y{}, ball_vx{}, ball_vy{};

    // Player stock and choices.
    std::array<whole, 3> ammo{};  // [1] swallow shells, [2] burst shells, [0] unused
    whole repkit_count = 0;
    whole boost_count = 0;
    bool boost_on = false;
    whole bullet_kind = 0;  // 0 normal, 1 swallow, 2 burst
    bool no_damage = false;

    // Progress and settings.
    whole stage = 0;
    whole turn = 0;
    whole enemy_count = 0;
    std::string mode;
    std::string enhans_key;
    whole price_hp = 0, price_pow = 0, price_spd = 0, price_rng = 0, price_gun = 0;
    whole price_fuel = 0, price_hien = 0, price_saku = 0, price_rep = 0, price_boost = 0;
    whole bought_hp = 0, bought_pow = 0, bought_spd = 0, bought_rng = 0, bought_gun = 0;
    float wait_ms = 0;
    float sky_w = 0, sky_h = 0;

    bool afloat(int s) const { return dmg[s] < hp[s]; }
    bool sunk(int s) const { return !afloat(s); }

    friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace cirrovane
