#pragma once

#include <chrono>
#include <functional>

namespace cirrovane {

// The clock the frames of a turn are timed by, with one alarm, as a front
// end provides it: the desktop's event loop, the browser's timers, or a
// test's own hand.
class FrameTimer {
  public:
    using Clock = std::chrono::steady_clock;

    virtual ~FrameTimer() = default;
    // The steady clock, unless a test drives a clock of its own.
    virtual Clock::time_point now() const { return Clock::now(); }
    // Calls `ring` once, `wait` from now or as soon after as it can, never
    // before; an alarm set before and not yet rung is dropped.
    virtual void set_alarm(std::chrono::milliseconds wait, std::function<void()> ring) = 0;
    virtual void cancel_alarm() = 0;
};

}  // namespace cirrovane
