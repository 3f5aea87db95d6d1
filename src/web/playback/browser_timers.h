#pragma once

#include <functional>

#include "session/frame_timer.h"

namespace cirrovane::web {

// The browser's own timers, the only way anything runs later on the page:
// nothing waits, and while nothing is set nothing runs. Each callback that
// runs is counted, so that a test can see that none runs while the game waits
// for the player.
class BrowserTimer final : public FrameTimer {
  public:
    BrowserTimer() = default;
    BrowserTimer(const BrowserTimer&) = delete;
    BrowserTimer& operator=(const BrowserTimer&) = delete;
    ~BrowserTimer() override { cancel_alarm(); }

    void set_alarm(std::chrono::milliseconds wait, std::function<void()> ring) override;
    void cancel_alarm() override;

  private:
    static void rang(void* timer);

    long id_ = 0;
    std::function<void()> ring_;
};

// Runs `then` once the browser has painted what the page shows now: after
// the next animation frame, in a task of its own.
void after_next_paint(std::function<void()> then);

// How many timer and animation-frame callbacks of the page have run.
unsigned long callbacks_run();

}  // namespace cirrovane::web
