#pragma once

#include <functional>

namespace cirrovane::web {

// The browser's own timers, the only way anything runs later on the page:
// nothing waits, and while nothing is set nothing runs. Each callback that
// runs is counted, so that a test can see that none runs while the game waits
// for the player.
class Alarm {
  public:
    Alarm() = default;
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;
    ~Alarm() { cancel(); }

    // Rings `ring` once, after `ms` milliseconds; an alarm set before and not
    // yet rung is dropped.
    void set(double ms, std::function<void()> ring);
    void cancel();
    bool set() const { return id_ != 0; }

  private:
    static void rang(void* alarm);

    long id_ = 0;
    std::function<void()> ring_;
};

// Runs `then` once the browser has painted what the page shows now: after
// the next animation frame, in a task of its own.
void after_next_paint(std::function<void()> then);

// How many timer and animation-frame callbacks of the page have run.
unsigned long callbacks_run();

}  // namespace cirrovane::web
