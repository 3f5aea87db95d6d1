#pragma once

#include <functional>

#include "session/frame_timer.h"
#include "session/game_session.h"
#include "session/pause_schedule.h"

namespace cirrovane {

// Plays back the turn a session has begun: shows a frame, sets the timer's
// alarm for the end of its pause on the deadline schedule, and shows the
// next when it rings, until the session has nothing more to show. Between
// frames the front end takes input as ever, which the session keeps for
// after the turn.
//
// A window the player cannot see (a page in another tab, a phone's screen
// off, a minimised window) holds the turn where it stands, with no alarm
// set, and goes on with the rest of the frame when it is seen again: the
// turn is neither hurried nor cut short.
class TurnPlayer {
  public:
    using Clock = FrameTimer::Clock;

    // `show` puts the session's screen on the window after each frame;
    // `finished` follows the last frame, before any input that waited.
    TurnPlayer(GameSession& session, FrameTimer& timer, std::function<void()> show,
               std::function<void()> finished);
    ~TurnPlayer();
    TurnPlayer(const TurnPlayer&) = delete;
    TurnPlayer& operator=(const TurnPlayer&) = delete;

    // Starts playing the turn the session has begun; does nothing while one
    // is being played.
    void play();
    // Stops at once, as when the window closes in the middle of a turn.
    void stop();
    bool playing() const { return playing_; }
    void set_hidden(bool hidden);
    bool hidden() const { return hidden_; }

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
    void hold();

    GameSession& session_;
    FrameTimer& timer_;
    std::function<void()> show_;
    std::function<void()> finished_;
    PauseSchedule schedule_;
    bool playing_ = false;
    bool hidden_ = false;
    Clock::time_point began_{};
    double paused_ms_ = 0;
    Timing last_turn_;
    Clock::time_point deadline_{};
    Clock::duration held_left_{};  // what was left of the frame when the window was hidden
    bool held_ = false;
};

}  // namespace cirrovane
