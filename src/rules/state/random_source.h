#pragma once

#include <cstdint>
#include <random>

namespace cirrovane {

// Where the rules get their chance from. A game has one, seeded once by the
// program that plays it; tests hand in a scripted sequence instead.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A real in [0, 1).
    virtual float next() = 0;
};

// The top 24 bits of a 32-bit draw fill a float's mantissa exactly, so the
// result is evenly spread and never rounds up to 1.
constexpr float unit_float(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

// The game's own generator. The standard fixes what mt19937 gives for a seed,
// so a seed replays the same game on every machine.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed) {
        std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                               static_cast<std::uint32_t>(seed >> 32)};
        engine_.seed(sequence);
    }
    float next() override { return unit_float(static_cast<std::uint32_t>(engine_())); }

  private:
    std::mt19937 engine_;
};

}  // namespace cirrovane
