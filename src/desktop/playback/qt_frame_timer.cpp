/*
 * Runs a frame alarm on a single-shot precise QTimer: set_alarm keeps the callback and starts the
 * timer, which drops any alarm still pending, and cancel_alarm stops the timer and drops the
 * callback.
 */
#include "playback/qt_frame_timer.h"

#include <algorithm>
#include <utility>

namespace cirrovane::desktop {

QtFrameTimer::QtFrameTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The alarm may set the next one while it rings.
        const std::function<void()> ring = std::exchange(ring_, nullptr);
        if (ring) ring();
    });
}

void QtFrameTimer::set_alarm(std::chrono::milliseconds wait, std::function<void()> ring) {
    ring_ = std::move(ring);
    // A negative wait becomes 0, so the alarm rings on the next pass of the event loop.
    timer_.start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0)));
}

void QtFrameTimer::cancel_alarm() {
    timer_.stop();
    ring_ = nullptr;
}

}  // namespace cirrovane::desktop
