#include "playback/frame_clock.h"

#include <algorithm>
#include <utility>

namespace cirrovane::desktop {

TimerClock::TimerClock() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The alarm may set the next one while it rings.
        const std::function<void()> ring = std::exchange(ring_, nullptr);
        if (ring) ring();
    });
}

void TimerClock::set_alarm(Clock::time_point when, std::function<void()> ring) {
    using std::chrono::milliseconds;
    ring_ = std::move(ring);
    // Whole milliseconds, rounded up: the timer never rings before the deadline.
    const auto wait = std::chrono::ceil<milliseconds>(when - Clock::now());
    timer_.start(static_cast<int>(std::max<milliseconds::rep>(wait.count(), 0)));
}

void TimerClock::cancel_alarm() {
    timer_.stop();
    ring_ = nullptr;
}

}  // namespace cirrovane::desktop
