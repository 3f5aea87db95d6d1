#pragma once

#include <functional>

#include "playback/browser_timers.h"
#include "session/game_session.h"
#include "session/pause_schedule.h"

namespace cirrovane::web {

// Plays back the turn a session has begun, as the desktop's turn player
// does: shows a frame, sets an alarm for the end of its pause on the same
// deadline schedule, and shows the next when it rings. Between frames the
// page takes input, which the session keeps for after the turn.
//
// A page the browser hides (another tab, a phone's screen off) holds the turn
// where it stands, with no timer set, and goes on with the rest of the frame
// when it is shown again: the turn is neither hurried nor cut short.
class TurnPlayer {
  public:
    using Clock = PauseSchedule::Clock;

    // `show` puts the session's screen on the page after each frame;
    // `finished` follows the last frame, before any input that waited.
    TurnPlayer(GameSession& session, std::function<void()> show, std::function<void()> finished);

    void play();
    void stop();
    bool playing() const { return playing_; }
    void set_hidden(bool hidden);

    // The last turn played to its end: from its first frame shown to its
    // last, against the pauses of its frames.
    struct Timing {
        double wall_ms = 0;
        double paused_ms = 0;
    };
    const Timing& last_turn() const { return last_turn_; }

  private:
    void next_frame();
    void wait_until(Clock::time_point deadline);

    GameSession& session_;
    std::function<void()> show_;
    std::function<void()> finished_;
    PauseSchedule schedule_;
    Alarm alarm_;
    bool playing_ = false;
    bool hidden_ = false;
    Clock::time_point began_{};
    double paused_ms_ = 0;
    Timing last_turn_;
    Clock::time_point deadline_{};
    Clock::duration held_left_{};  // what was left of the frame when the page was hidden
    bool held_ = false;
};

}  // namespace cirrovane::web
