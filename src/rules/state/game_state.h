#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "state/whole.h"

namespace cirrovane {

// Slot 0 is the player's airship, slot 1 the enemy flagship, 2 to 5 escorts.
inline constexpr int kShipSlots = 6;
inline constexpr int kPlayer = 0;
inline constexpr int kFlagship = 1;
inline constexpr int kMostEnemies = 5;
inline constexpr int kMostGuns = 5;

// The battle area, in pixels: where the ships move and the shells fly, and
// the size the window shows it at. Everything else that depends on its size,
// from the flight bounds to the largest ship picture, is worked out from it.
inline constexpr int kBattleWidth = 400;
inline constexpr int kBattleHeight = 200;

// Where a turn stands.
enum class Phase : std::uint8_t {
    Move,      // the next click in the battle area is the move order
    Attack,    // the next click is the firing direction
    Wait,      // a turn is being worked out
    GameOver,  // the player's ship is down; clicks in the battle area do nothing
};

enum class Screen : std::uint8_t { Battle, Refit };

enum class ShellKind : std::uint8_t {
    Normal,
    Swallow,  // flies straight and strikes twice as hard
    Burst,    // also strikes enemies near where it lands
};

// What the refit screen sells, in the order its purchases are tried.
enum class RefitItem : std::uint8_t {
    Durability,
    Power,
    Range,
    Speed,
    Gun,
    Fuel,
    SwallowShell,
    BurstShell,
    RepairKit,
    Booster,
};
inline constexpr std::size_t kRefitItems = 10;

// The animation speeds of the speed menu, slowest first.
enum class AnimationSpeed : std::uint8_t { Slow, RatherSlow, Normal, RatherFast, Fast };
inline constexpr std::size_t kAnimationSpeeds = 5;

// Which picture a ship shows: the player's, or an enemy type's. Enemy types
// run from the nimble cutter to the dreadnought.
enum class Hull : std::uint8_t { None, Player, Cutter, Skiff, Frigate, Cruiser, Dreadnought };

// One gun's shell.
struct Shell {
    float x = 0, y = 0;    // centre in battle-area pixels
    float vx = 0, vy = 0;  // a frame of flight adds a fiftieth of this
    // In the air since its launch, inside the bounds or not, until a hit
    // spends it or a stage is set up.
    bool live = false;

    friend bool operator==(const Shell&, const Shell&) = default;
};

struct Ship {
    float x = 0, y = 0;           // centre in battle-area pixels, y down
    whole width = 0, height = 0;  // the sprite's size, also the hit box
    whole speed = 0;              // reach of a move with fuel and no booster
    whole range = 0;              // launch speed of its shells
    whole power = 0;              // base damage of a hit
    whole durability = 0;
    whole guns = 0;  // 1 to 5: shells per volley
    whole fuel = 0;
    whole damage = 0;
    whole bounty = 0;  // points the player earns when this enemy sinks
    float dest_x = 0, dest_y = 0;
    float aim = 0;  // radians, as angle_to measures them
    Hull hull = Hull::None;
    // Went down this stage: no longer shown, even if a repair kit later
    // mends the player's ship.
    bool sank = false;
    std::array<Shell, kMostGuns> shells{};  // shells[g] belongs to gun g

    bool afloat() const { return damage < durability; }

    friend bool operator==(const Ship&, const Ship&) = default;
};

// Every fact of a running game. A plain value: copying it is how a test
// takes a snapshot, and nothing else about the game lives anywhere else.
struct GameState {
    std::array<Ship, kShipSlots> ships{};
    whole enemy_count = 0;  // the highest enemy slot in use, 2 to 5

    whole score = 0;
    whole swallow_shells = 0, burst_shells = 0;
    whole repair_kits = 0, boosters = 0;
    bool booster_armed = false;  // doubles the reach of the next move order
    // The shell kind selected in the panel; it is spent at the next launch.
    ShellKind chosen_shell = ShellKind::Normal;
    // How the coming volley flies and strikes. It follows the choice only
    // while orders are being given, and falls back to normal after a volley.
    ShellKind volley_shell = ShellKind::Normal;
    bool unharmed = false;  // the player has taken no damage this stage

    whole stage = 0;
    whole turn = 0;
    Phase phase = Phase::Move;
    Screen screen = Screen::Battle;
    std::optional<RefitItem> selected_item;  // what the refit screen offers to buy
    std::array<whole, kRefitItems> price{};
    std::array<whole, kRefitItems> bought{};  // kept for the items whose price grows
    float frame_ms = 0;                       // the pause between frames of an animation

    friend bool operator==(const GameState&, const GameState&) = default;
};

template <class Enum>
constexpr std::size_t index_of(Enum e) {
    return static_cast<std::size_t>(e);
}

inline Ship& player(GameState& state) { return state.ships[kPlayer]; }
inline const Ship& player(const GameState& state) { return state.ships[kPlayer]; }

// The player and the enemies of the stage; higher slots are out of play.
inline std::span<Ship> ships_in_play(GameState& state) {
    return std::span<Ship>(state.ships).first(static_cast<std::size_t>(state.enemy_count) + 1);
}
inline std::span<const Ship> ships_in_play(const GameState& state) {
    return std::span<const Ship>(state.ships)
        .first(static_cast<std::size_t>(state.enemy_count) + 1);
}

// The shells of the guns a ship carries.
inline std::span<Shell> loaded_shells(Ship& ship) {
    return std::span<Shell>(ship.shells)
        .first(static_cast<std::size_t>(std::clamp<int>(ship.guns, 0, kMostGuns)));
}
inline std::span<const Shell> loaded_shells(const Ship& ship) {
    return std::span<const Shell>(ship.shells)
        .first(static_cast<std::size_t>(std::clamp<int>(ship.guns, 0, kMostGuns)));
}

// The stock of a special shell kind; the normal kind is never counted.
inline whole& shells_held(GameState& state, ShellKind kind) {
    return kind == ShellKind::Burst ? state.burst_shells : state.swallow_shells;
}
inline whole shells_held(const GameState& state, ShellKind kind) {
    if (kind == ShellKind::Normal) return 0;
    return kind == ShellKind::Burst ? state.burst_shells : state.swallow_shells;
}

inline whole price_of(const GameState& state, RefitItem item) {
    return state.price[index_of(item)];
}

}  // namespace cirrovane
