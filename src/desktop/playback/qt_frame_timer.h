#pragma once

#include <QTimer>

#include "session/frame_timer.h"

namespace cirrovane::desktop {

// The steady clock, and a single-shot precise timer of the event loop for the
// alarm: nothing waits in a loop of its own.
class QtFrameTimer final : public FrameTimer {
  public:
    QtFrameTimer();

    void set_alarm(std::chrono::milliseconds wait, std::function<void()> ring) override;
    void cancel_alarm() override;

  private:
    QTimer timer_;
    std::function<void()> ring_;
};

}  // namespace cirrovane::desktop
