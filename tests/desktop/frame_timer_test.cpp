/*
 * Checks that QtFrameTimer calls an alarm's callback no earlier than its delay after now(), that a
 * second set_alarm replaces the pending one, and that cancel_alarm drops it.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <optional>

#include "playback/qt_frame_timer.h"

namespace cirrovane::desktop::testing {
namespace {

using namespace std::chrono_literals;

TEST(QtFrameTimer, NeverRingsBeforeItsTimeAndOnlyItsLastAlarm) {
    QtFrameTimer timer;
    std::optional<FrameTimer::Clock::time_point> rang;
    const auto when = timer.now() + 25ms;
    timer.set_alarm(25ms, [&] { rang = timer.now(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return rang.has_value(); }, 5000));
    EXPECT_GE(*rang, when);

    // An alarm set again replaces the one before; a cancelled one never rings.
    int rings = 0;
    timer.set_alarm(1ms, [&] { rings += 10; });
    timer.set_alarm(1ms, [&] { ++rings; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return rings > 0; }, 5000));
    // Waiting past the first ring gives the replaced alarm time to ring too if it had survived,
    // which would add 10.
    QTest::qWait(20);
    EXPECT_EQ(rings, 1);
    timer.set_alarm(1ms, [&] { ++rings; });
    timer.cancel_alarm();
    QTest::qWait(20);
    EXPECT_EQ(rings, 1);
}

}  // namespace
}  // namespace cirrovane::desktop::testing
