#pragma once

#include "files/picture_store.h"
#include "host/qt_host.h"
#include "playback/frame_clock.h"
#include "playback/turn_player.h"
#include "session/game_session.h"
#include "window/main_window.h"

namespace cirrovane::desktop {

// The game on the desktop: a session over the rules, its window, the host
// that gives it files, and the player of its turns. Every input from the
// window (its boxes' answers too) goes to the session, whenever it arrives;
// the window is shown the session's screen after each input and each frame.
class DesktopGame {
  public:
    // `clock` times the frames of a turn; by default the steady clock and a
    // precise timer. `host` keeps the save file; by default in the current
    // folder.
    explicit DesktopGame(RandomSource& random, FrameClock* clock = nullptr, Host* host = nullptr);

    // A new game, shown, as the program starts.
    void start();
    void submit(const Input& input);

    MainWindow& window() { return window_; }
    const GameSession& session() const { return session_; }
    // The window as it should look now.
    const ScreenModel& screen() { return session_.screen(); }
    TurnPlayer& player() { return player_; }
    PictureStore& pictures() { return pictures_; }

  private:
    void go_on();
    void after_turn();
    void show();

    PictureStore pictures_;
    MainWindow window_;
    QtHost qt_host_;
    GameSession session_;
    TimerClock timer_clock_;
    TurnPlayer player_;
};

}  // namespace cirrovane::desktop
