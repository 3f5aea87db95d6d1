#include "playback/turn_player.h"

#include <utility>

namespace cirrovane::desktop {

TurnPlayer::TurnPlayer(GameSession& session, FrameClock& clock, std::function<void()> show)
    : session_(session), clock_(clock), show_(std::move(show)) {}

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
    // At the end of the turn this also handles the inputs that waited, which
    // may start the next turn and show its first frame.
    const std::optional<int> pause = session_.advance();
    show_();
    if (!playing_) return;  // the window closed while a message box was up
    if (!pause) {
        playing_ = false;
        emit finished();
        return;
    }
    clock_.set_alarm(schedule_.next(clock_.now(), *pause), [this] { next_frame(); });
}

}  // namespace cirrovane::desktop
