#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "session/frame_timer.h"

namespace cirrovane::testing {

// A frame timer the test moves on by hand: an alarm rings only when the test
// rings it, and the clock then stands at the alarm's time.
class ManualTimer final : public FrameTimer {
  public:
    Clock::time_point now() const override { return now_; }
    void set_alarm(std::chrono::milliseconds wait, std::function<void()> ring) override;
    void cancel_alarm() override { ring_ = nullptr; }

    bool alarm_set() const { return ring_ != nullptr; }
    // Moves the clock on to the alarm, or `late` past it as when the frame
    // before took too long, and rings it; false if none is set.
    bool ring(std::chrono::milliseconds late = std::chrono::milliseconds(0));
    // Moves the clock on without ringing anything.
    void pass(std::chrono::milliseconds time) { now_ += time; }
    // How far ahead of the clock each alarm was set, in order.
    std::vector<std::chrono::milliseconds> waits;

  private:
    Clock::time_point now_{};
    Clock::time_point alarm_{};
    std::function<void()> ring_;
};

}  // namespace cirrovane::testing
