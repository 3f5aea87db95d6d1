#include <gtest/gtest.h>

#include "layout/page_fit.h"

namespace cirrovane::testing {
namespace {

// The page fits the window by the largest whole number of device pixels per
// pixel of the game that shows all of it (433 × 333 with the menu bar).
TEST(Fit, TakesTheLargestWholeScaleThatShowsTheWholePage) {
    struct Case {
        const char* what;
        Viewport viewport;
        int scale;
    };
    const Case cases[] = {
        {"a phone 390 CSS px wide at 3: 1170 device px", {390, 844, 3}, 2},
        {"the same phone turned", {844, 390, 3}, 3},
        {"a desktop window", {1280, 900, 1}, 2},
        {"a laptop at 1.5", {1280, 720, 1.5}, 3},
        {"exactly twice the page", {866, 666, 1}, 2},
        {"a pixel short of twice", {865, 666, 1}, 1},
        {"too small for even one", {200, 100, 1}, 1},
        {"a ratio of nothing is taken for 1", {900, 700, 0}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitting_scale(c.viewport), c.scale) << c.what;
}

TEST(Fit, TheViewMenuAsksForCssPixelsToTheNearestDevicePixelAsFarAsTheyFit) {
    EXPECT_EQ(zoom_scale(1, 1), 1);
    EXPECT_EQ(zoom_scale(2, 1.5), 3);
    EXPECT_EQ(zoom_scale(1, 1.25), 1);
    EXPECT_EQ(zoom_scale(3, 3), 9);

    const Viewport desktop{1920, 1080, 1};  // fits 3
    EXPECT_EQ(page_scale(std::nullopt, desktop), 3) << "no choice: the page fits the window";
    EXPECT_EQ(page_scale(2, desktop), 2);
    EXPECT_EQ(page_scale(4, desktop), 3) << "a factor that does not fit is cut to what does";
    EXPECT_EQ(largest_fitting_zoom(desktop), 3);
    const Viewport laptop{1280, 720, 1.5};  // 2倍 is 3 device px and fits; 3倍 is 5
    EXPECT_EQ(largest_fitting_zoom(laptop), 2);

    const Viewport phone{390, 844, 3};  // fits 2 device px: not even 1 CSS px
    EXPECT_EQ(largest_fitting_zoom(phone), 0);
    EXPECT_EQ(page_scale(1, phone), 2);
}

}  // namespace
}  // namespace cirrovane::testing
