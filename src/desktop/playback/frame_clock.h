#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

namespace cirrovane::desktop {

// The clock the frames of a turn are timed by, with one alarm: the turn
// player sets it for the end of each frame. The game's clock is the steady
// clock and a precise timer; a test may drive one of its own.
class FrameClock {
  public:
    using Clock = std::chrono::steady_clock;

    virtual ~FrameClock() = default;
    virtual Clock::time_point now() const = 0;
    // Calls `ring` once, at `when` or as soon after as the event loop can;
    // an alarm set before and not yet rung is dropped.
    virtual void set_alarm(Clock::time_point when, std::function<void()> ring) = 0;
    virtual void cancel_alarm() = 0;
};

// The steady clock, and a single-shot precise timer of the event loop for the
// alarm: nothing waits in a loop of its own.
class TimerClock final : public FrameClock {
  public:
    TimerClock();

    Clock::time_point now() const override { return Clock::now(); }
    void set_alarm(Clock::time_point when, std::function<void()> ring) override;
    void cancel_alarm() override;

  private:
    QTimer timer_;
    std::function<void()> ring_;
};

}  // namespace cirrovane::desktop
