#include "layout/zoom_policy.h"

#include <gtest/gtest.h>

#include <optional>

namespace cirrovane::testing {
namespace {

TEST(FirstZoom, IsTheLargestThatKeepsTheWindowWithinTwoThirdsOfTheRoom) {
    // The desktop's window at 1×: the client area under a menu bar.
    constexpr Room kWindow{433, 313 + 23};
    const struct {
        Room room;
        int zoom;
    } cases[] = {
        {{1920, 1080}, 2}, {{1920, 1040}, 2},  // a panel takes some height
        {{1280, 1024}, 1}, {{3840, 2160}, 4},
        {{2560, 1600}, 3}, {{7680, 4320}, 4},  // never past the largest
        {{640, 480}, 1},   {{0, 0}, 1},        // too small for anything: 1×
    };
    for (const auto& c : cases)
        EXPECT_EQ(first_zoom(c.room, kWindow), c.zoom) << c.room.width << "x" << c.room.height;
}

TEST(LargestFittingZoom, IsTheLargestFactorAtWhichTheWholeWindowFits) {
    // A window at 1×, frame and all, and a frame that does not grow.
    const auto window = [](int frame) {
        return [frame](int zoom) { return Room{433 * zoom + frame, 336 * zoom + frame}; };
    };
    const struct {
        Room room;
        int frame, largest;
    } cases[] = {
        {{1920, 1080}, 0, 3},  {{3840, 2160}, 0, 4}, {{1732, 1344}, 0, 4},  // exactly
        {{1731, 1344}, 0, 3},  {{1732, 1344}, 1, 3},                        // a pixel short
        {{1280, 1024}, 30, 2}, {{400, 300}, 0, 0},                          // not even 1×
    };
    for (const auto& c : cases)
        EXPECT_EQ(largest_fitting_zoom(c.room, window(c.frame)), c.largest)
            << c.room.width << "x" << c.room.height << " frame " << c.frame;
}

TEST(ViewZoom, OpensAtTheRememberedFactorElseTheFirstNeverPastTheLargest) {
    const struct {
        std::optional<int> remembered, first;
        int largest;
        std::optional<int> shown;
    } cases[] = {
        {std::nullopt, 2, 3, 2},
        {std::nullopt, 4, 3, 3},
        {4, 2, 3, 3},
        {1, 2, 3, 1},
        {3, 1, 1, 1},
        {2, 1, 0, 1},  // nothing fits: a window that opens at a factor shows at 1×
        {9, 1, 4, 4},  // a remembered value past the menu is its largest
        // A page that fills its room: only a choice makes a factor.
        {std::nullopt, std::nullopt, 3, std::nullopt},
        {2, std::nullopt, 3, 2},
        {2, std::nullopt, 0, std::nullopt},  // not even 1× fits: the room decides
    };
    for (const auto& c : cases) {
        ViewZoom zoom(c.remembered, c.first);
        zoom.fit(c.largest);
        EXPECT_EQ(zoom.shown(), c.shown)
            << c.remembered.value_or(0) << " " << c.first.value_or(0) << " " << c.largest;
    }
}

TEST(ViewZoom, AChoiceOrAStepIsCutToWhatFitsAndRemembered) {
    ViewZoom zoom(std::nullopt, 2);
    zoom.fit(3);
    EXPECT_EQ(zoom.choose(4), 3) << "a factor that does not fit is cut to what does";
    EXPECT_EQ(zoom.shown(), 3);
    EXPECT_EQ(zoom.step(+1), 3);
    EXPECT_EQ(zoom.step(-1), 2);
    EXPECT_EQ(zoom.choose(0), 1);
    EXPECT_EQ(zoom.step(-1), 1);
    for (int z = 1; z <= kMostZoom; ++z)
        EXPECT_EQ(zoom.offered(z), z <= 3) << z;

    // The choice still holds on a larger screen; a smaller one shows less.
    zoom.choose(3);
    zoom.fit(2);
    EXPECT_EQ(zoom.shown(), 2);
    zoom.fit(4);
    EXPECT_EQ(zoom.shown(), 3);

    // Filling the room, a step starts from the largest factor that fits.
    ViewZoom page(std::nullopt, std::nullopt);
    page.fit(3);
    EXPECT_EQ(page.step(-1), 2);
    ViewZoom phone(std::nullopt, std::nullopt);
    phone.fit(0);
    EXPECT_EQ(phone.step(+1), 1);
    EXPECT_TRUE(phone.offered(1)) << "1× is always offered";
    EXPECT_EQ(phone.shown(), std::nullopt);
}

}  // namespace
}  // namespace cirrovane::testing
