#include <gtest/gtest.h>

#include <algorithm>

#include "session/clock_seed.h"
#include "state/random_source.h"

namespace cirrovane::testing {
namespace {

// The generator the program seeds from the clock at start.
TEST(ClockSeed, TheGeneratorSeededFromItDrawsEvenlyBelowOne) {
    SeededRandom random(clock_seed());
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

}  // namespace
}  // namespace cirrovane::testing
