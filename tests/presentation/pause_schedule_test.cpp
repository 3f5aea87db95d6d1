/*
 * Checks PauseSchedule::next, which returns when a frame's pause should end. It counts from the
 * previous deadline, so a late frame is made up by the next one, unless the schedule has fallen
 * too far behind. restart begins a new turn counted from now.
 */
#include <gtest/gtest.h>

#include "session/pause_schedule.h"

namespace cirrovane::testing {
namespace {

using namespace std::chrono_literals;

TEST(PauseSchedule, KeepsATurnOnItsDeadlines) {
    using T = PauseSchedule::Clock::time_point;
    const T t0{};
    struct Step {
        const char* what;
        T now;
        int ms;
        T expected;
    };
    PauseSchedule schedule;
    // Trace: at 1055 the last deadline was 1040, so a 20 ms pause ends at 1060 and waits only 5.
    // At 5000, far past 1080, it counts afresh: 5020.
    const Step steps[] = {
        {"first pause of a turn counts from now", t0 + 1000ms, 20, t0 + 1020ms},
        {"on time", t0 + 1020ms, 20, t0 + 1040ms},
        {"a frame 15 ms late is made up by the next", t0 + 1055ms, 20, t0 + 1060ms},
        {"behind within the limit still keeps the schedule", t0 + 1150ms, 20, t0 + 1080ms},
        {"far behind starts afresh", t0 + 5000ms, 20, t0 + 5020ms},
        {"never waits longer than asked", t0 + 5020ms, 60, t0 + 5080ms},
        {"a zero pause keeps the schedule", t0 + 5080ms, 0, t0 + 5080ms},
    };
    for (const Step& s : steps)
        EXPECT_EQ(schedule.next(s.now, s.ms), s.expected) << s.what;

    schedule.restart();
    // After restart the old deadline of 5080 is ignored, and 5081 plus 20 gives 5101.
    EXPECT_EQ(schedule.next(t0 + 5081ms, 20), t0 + 5101ms) << "a new turn counts from now";
}

}  // namespace
}  // namespace cirrovane::testing
