#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <vector>

#include "state/random_source.h"

namespace cirrovane::testing {

// Random draws for the tests of every layer and for the benchmarks: the
// scripted ones first, then, only if a fallback seed was given, the game's own
// generator on that seed. Running out of the script with no seed to fall back
// on throws std::logic_error, which fails the test: a rule drew more often
// than the test says it should.
class ScriptedRandom final : public RandomSource {
  public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::uint64_t fallback_seed) { use_fallback_seed(fallback_seed); }

    // Adds draws to the end of the script.
    void script(std::initializer_list<float> more) { draws.insert(draws.end(), more); }
    void use_fallback_seed(std::uint64_t seed) { fallback_.emplace(seed); }
    void drop_fallback() { fallback_.reset(); }

    float next() override;

    std::deque<float> draws;  // still to come from the script
    int taken = 0;            // every draw, scripted or not

  private:
    std::optional<SeededRandom> fallback_;
};

// The draws that make a stage setup put a ship's centre at (x, y), for whole
// numbers x in 50 to 349 and y in 50 to 149: x is drawn first.
inline float draw_for_x(float x) { return (x - 50 + 0.5f) / 300; }
inline float draw_for_y(float y) { return (y - 50 + 0.5f) / 100; }

// The draws of a stage-1 setup that puts the player, the flagship and the
// escort at the given centres, both enemies cutters at their base stats:
// speed 30, range 140, power 25, durability 90, one gun, fuel 25, bounty 100.
inline std::vector<float> stage_one_fleet(float player_x, float player_y, float flagship_x,
                                          float flagship_y, float escort_x, float escort_y) {
    return {draw_for_x(player_x),
            draw_for_y(player_y),
            0,
            draw_for_x(flagship_x),
            draw_for_y(flagship_y),
            0,
            0,
            0,
            0,
            0,
            draw_for_x(escort_x),
            draw_for_y(escort_y),
            0,
            0,
            0,
            0,
            0};
}

}  // namespace cirrovane::testing
