#pragma once

#include <QObject>
#include <functional>

#include "playback/frame_clock.h"
#include "playback/pause_schedule.h"
#include "session/game_session.h"

namespace cirrovane::desktop {

// Plays back the turn a session has begun: shows a frame, sets the clock's
// alarm for the end of its pause, and shows the next when it rings, until
// the session has nothing more to show. Between frames the event loop runs as
// ever, painting and taking input, which the session keeps for after the turn.
class TurnPlayer : public QObject {
    Q_OBJECT

  public:
    // `show` puts the session's screen on the window after each frame.
    TurnPlayer(GameSession& session, FrameClock& clock, std::function<void()> show);
    ~TurnPlayer() override;

    // Starts playing the turn the session has begun; does nothing while one
    // is being played.
    void play();
    // Stops at once, as when the window closes in the middle of a turn.
    void stop();
    bool playing() const { return playing_; }

  signals:
    // The last frame has been shown; the inputs that waited have not yet
    // been handled.
    void finished();

  private:
    void next_frame();

    GameSession& session_;
    FrameClock& clock_;
    std::function<void()> show_;
    PauseSchedule schedule_;
    bool playing_ = false;
};

}  // namespace cirrovane::desktop
