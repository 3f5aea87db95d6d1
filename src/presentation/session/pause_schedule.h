#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

namespace cirrovane {

// The deadlines of the frames of a turn. Each frame stays for its pause;
// timing it from the previous deadline rather than from "now" lets a late
// frame be made up by the next ones instead of delaying the whole turn. A
// schedule that has fallen far behind (a message box, a stalled machine)
// starts afresh rather than rushing through frames to catch up.
class PauseSchedule {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kCatchUpLimit{100};

    // A new turn starts: its first pause is timed from when it is made.
    void restart() { last_.reset(); }

    Clock::time_point next(Clock::time_point now, int ms) {
        const std::chrono::milliseconds step{std::max(ms, 0)};
        Clock::time_point deadline = now + step;
        if (last_ && *last_ + step >= now - kCatchUpLimit)
            deadline = std::min(deadline, *last_ + step);
        last_ = deadline;
        return deadline;
    }

  private:
    std::optional<Clock::time_point> last_;
};

}  // namespace cirrovane
