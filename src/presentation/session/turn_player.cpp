#include "session/turn_player.h"

#include <algorithm>
#include <utility>

namespace cirrovane {

namespace {

// A timer's clock may be coarser than the deadlines, and a timer set again
// from within a timer may wait several milliseconds more: a ring that seems
// a fraction of a millisecond early shows its frame rather than wait again.
constexpr std::chrono::milliseconds kOnTime{1};

using Ms = std::chrono::duration<double, std::milli>;

}  // namespace

TurnPlayer::TurnPlayer(GameSession& session, FrameTimer& timer, std::function<void()> show,
                       std::function<void()> finished)
    : session_(session), timer_(timer), show_(std::move(show)), finished_(std::move(finished)) {}

TurnPlayer::~TurnPlayer() { stop(); }

void TurnPlayer::play() {
    if (playing_ || !session_.playing()) return;
    playing_ = true;
    held_ = false;
    schedule_.restart();
    began_ = timer_.now();
    paused_ms_ = 0;
    next_frame();
}

void TurnPlayer::stop() {
    if (!playing_) return;
    playing_ = false;
    held_ = false;
    timer_.cancel_alarm();
}

void TurnPlayer::next_frame() {
    const std::optional<int> pause = session_.advance();
    show_();
    if (!pause) {
        playing_ = false;
        last_turn_ = {Ms(timer_.now() - began_).count(), paused_ms_};
        if (finished_) finished_();
        return;
    }
    paused_ms_ += *pause;
    wait_until(schedule_.next(timer_.now(), *pause));
}

// Timers count whole milliseconds, so the wait is rounded up: the frame never
// shows before its deadline.
void TurnPlayer::wait_until(Clock::time_point deadline) {
    deadline_ = deadline;
    if (hidden_) {
        hold();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - timer_.now());
    timer_.set_alarm(std::max(wait, std::chrono::milliseconds(0)), [this] {
        if (timer_.now() + kOnTime < deadline_)
            wait_until(deadline_);
        else
            next_frame();
    });
}

void TurnPlayer::hold() {
    timer_.cancel_alarm();
    held_left_ = std::max(Clock::duration::zero(), deadline_ - timer_.now());
    held_ = true;
}

void TurnPlayer::set_hidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (!playing_) return;
    if (hidden) {
        hold();
        return;
    }
    if (!held_) return;
    held_ = false;
    // The frames after this one are timed afresh from its end.
    schedule_.restart();
    wait_until(timer_.now() + held_left_);
}

}  // namespace cirrovane
