#include "playback/turn_player.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace cirrovane::web {

namespace {

constexpr std::chrono::milliseconds kOnTime{1};

}  // namespace

TurnPlayer::TurnPlayer(GameSession& session, std::function<void()> show,
                       std::function<void()> finished)
    : session_(session), show_(std::move(show)), finished_(std::move(finished)) {}

void TurnPlayer::play() {
    if (playing_ || !session_.playing()) return;
    playing_ = true;
    schedule_.restart();
    began_ = Clock::now();
    paused_ms_ = 0;
    next_frame();
}

void TurnPlayer::stop() {
    playing_ = false;
    held_ = false;
    alarm_.cancel();
}

void TurnPlayer::next_frame() {
    const std::optional<int> pause = session_.advance();
    show_();
    if (!pause) {
        playing_ = false;
        using Ms = std::chrono::duration<double, std::milli>;
        last_turn_ = {Ms(Clock::now() - began_).count(), paused_ms_};
        finished_();
        return;
    }
    paused_ms_ += *pause;
    wait_until(schedule_.next(Clock::now(), *pause));
}

// The browser's timers count whole milliseconds, so the wait is rounded up.
// The page's clock is coarser than a timer's, and a timer set from within a
// timer waits at least 4 ms: a ring that seems a fraction of a millisecond
// early shows its frame rather than wait again, 4 ms late.
void TurnPlayer::wait_until(Clock::time_point deadline) {
    using Ms = std::chrono::duration<double, std::milli>;
    deadline_ = deadline;
    if (hidden_) {
        held_left_ = std::max(Clock::duration::zero(), deadline - Clock::now());
        held_ = true;
        return;
    }
    const double left = Ms(deadline - Clock::now()).count();
    alarm_.set(std::max(0.0, std::ceil(left)), [this] {
        if (Clock::now() + kOnTime < deadline_)
            wait_until(deadline_);
        else
            next_frame();
    });
}

void TurnPlayer::set_hidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (!playing_) return;
    if (hidden) {
        alarm_.cancel();
        held_left_ = std::max(Clock::duration::zero(), deadline_ - Clock::now());
        held_ = true;
        return;
    }
    if (!held_) return;
    held_ = false;
    // The frames after this one are timed afresh from its end.
    schedule_.restart();
    wait_until(Clock::now() + held_left_);
}

}  // namespace cirrovane::web
