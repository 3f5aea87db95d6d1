#pragma once

// The turn the headless benchmark plays: stage 20 with a full fleet of the
// strongest type and thirty shells in the air, the same every time.

#include <cstdint>

#include "battle/orders.h"
#include "battle/stage_setup.h"
#include "state/random_source.h"

namespace cirrovane::bench {

// A fast generator with a fixed seed: the benchmark replays the same turn
// every time, so that its figures compare from run to run.
class FastRandom final : public RandomSource {
  public:
    void seed(std::uint64_t s) { state_ = s * 0x9E3779B97F4A7C15ull + 1; }
    float next() override {
        // xorshift64*, its top 32 bits made a float as the game makes one.
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return unit_float(static_cast<std::uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32));
    }

  private:
    std::uint64_t state_ = 1;
};

inline constexpr std::uint64_t kTurnSeed = 20;

// The move order, a short hop up and to the right, and where the firing order
// aims: up and to the right, into the fleet.
inline constexpr Point kMoveTo{95, 100};
inline constexpr Point kAimAt{300, 60};

// Ship centres: the player on the left, the fleet spread over the right, so
// that some shells strike and the rest fly out of the area.
inline constexpr float kShipX[] = {70, 250, 300, 340, 280, 360};
inline constexpr float kShipY[] = {120, 60, 110, 150, 160, 40};

// A new game turned into stage 20 with a full fleet: five enemy ships of the
// strongest type, stats as a middling roll at stage 20 gives them, and the
// player refitted to match. Every ship carries five guns, so thirty shells
// fly. The move order has been given: the game waits for the firing order.
inline GameState stage20_fleet(FastRandom& random) {
    GameState state;
    random.seed(kTurnSeed);
    start_game(state, random);
    state.stage = 20;
    state.enemy_count = kMostEnemies;
    const EnemyType& strongest = enemy_type(kMostEnemies);
    for (int s = 0; s < kShipSlots; ++s) {
        Ship& ship = state.ships[static_cast<std::size_t>(s)];
        ship.x = ship.dest_x = kShipX[s];
        ship.y = ship.dest_y = kShipY[s];
        ship.damage = 0;
        ship.sank = false;
        ship.guns = kMostGuns;
        if (s == kPlayer) {
            ship.durability = 2000;
            ship.power = 90;
            ship.range = 220;
            ship.speed = 60;
            ship.fuel = 100;
        } else {
            ship.durability = 800;
            ship.power = 39;
            ship.range = 240;
            ship.speed = 30;
            ship.fuel = strongest.fuel;
            ship.bounty = strongest.bounty;
            ship.width = strongest.width;
            ship.height = strongest.height;
            ship.hull = strongest.hull;
        }
    }
    give_move_order(state, kMoveTo);
    return state;
}

}  // namespace cirrovane::bench
