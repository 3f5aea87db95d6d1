/*
 * Chains the frames of a turn: play shows the first, each alarm shows the next, and a frame with
 * no pause ends playback and emits finished.
 */
#include "playback/turn_player.h"

#include <utility>

namespace cirrovane::desktop {

TurnPlayer::TurnPlayer(GameSession& session, FrameClock& clock, std::function<void()> show)
    : session_(session), clock_(clock), show_(std::move(show)) {}

// The alarm's callback captures this, so it is cancelled before the player goes.
TurnPlayer::~TurnPlayer() { stop(); }

void TurnPlayer::play() {
    if (playing_ || !session_.playing()) return;
    playing_ = true;
    schedule_.restart();
    next_frame();
}

void TurnPlayer::stop() {
    if (!playing_) return;
    playing_ = false;
    clock_.cancel_alarm();
}

void TurnPlayer::next_frame() {
    const std::optional<int> pause = session_.advance();
    show_();
    if (!pause) {
        // Cleared before emitting, so a handler of finished may call play again.
        playing_ = false;
        emit finished();
        return;
    }
    clock_.set_alarm(schedule_.next(clock_.now(), *pause), [this] { next_frame(); });
}

}  // namespace cirrovane::desktop
