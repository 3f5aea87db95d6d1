/*
 * Keeps one alarm at a time, a newer one replacing the older, and logs every wait.
 */
#include "manual_timer.h"

#include <algorithm>
#include <utility>

namespace cirrovane::testing {

void ManualTimer::set_alarm(std::chrono::milliseconds wait, std::function<void()> ring) {
    waits.push_back(wait);
    alarm_ = now_ + wait;
    ring_ = std::move(ring);
}

bool ManualTimer::ring(std::chrono::milliseconds late) {
    if (!ring_) return false;
    now_ = std::max(now_, alarm_ + late);
    // Cleared before the call, so the handler can set the next alarm.
    std::exchange(ring_, nullptr)();
    return true;
}

}  // namespace cirrovane::testing
