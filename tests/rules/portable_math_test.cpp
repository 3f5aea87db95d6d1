#include <gtest/gtest.h>

#include <cmath>

#include "state/portable_math.h"

namespace cirrovane::testing {
namespace {

// The functions stand in for the system's own: within a few units in the
// last place of them over every angle and slope the game meets, and exact
// where the answer is.
TEST(PortableMath, AgreesWithTheSystemsOwnToTheLastFewBits) {
    for (int i = -40000; i <= 40000; ++i) {
        const double angle = i * 0.000271;  // about -11 to 11 radians
        EXPECT_NEAR(portable_sin(angle), std::sin(angle), 4e-16) << angle;
        EXPECT_NEAR(portable_cos(angle), std::cos(angle), 4e-16) << angle;
        const double slope = i * i * 0.0000173 * (i < 0 ? -1 : 1);  // up to ±27680
        EXPECT_NEAR(portable_atan(slope), std::atan(slope), 1e-15) << slope;
    }
    EXPECT_NEAR(portable_hypot(300, -400), 500, 1e-12);
}

TEST(PortableMath, IsExactWhereTheAnswerIs) {
    EXPECT_EQ(portable_sin(0.0), 0.0);
    EXPECT_EQ(portable_cos(0.0), 1.0);
    EXPECT_EQ(portable_atan(0.0), 0.0);
    EXPECT_EQ(portable_atan(-2.0), -portable_atan(2.0));
    EXPECT_EQ(portable_sin(-1.25), -portable_sin(1.25));
    EXPECT_EQ(portable_cos(-1.25), portable_cos(1.25));
    EXPECT_DOUBLE_EQ(portable_atan(1.0), kPi / 4);
    EXPECT_DOUBLE_EQ(portable_cos(kPi), -1.0);
}

TEST(PortableMath, GivesNoNumberForNoNumber) {
    EXPECT_TRUE(std::isnan(portable_sin(NAN)));
    EXPECT_TRUE(std::isnan(portable_cos(INFINITY)));
    EXPECT_TRUE(std::isnan(portable_atan(NAN)));
    EXPECT_DOUBLE_EQ(portable_atan(INFINITY), kPi / 2);
}

}  // namespace
}  // namespace cirrovane::testing
