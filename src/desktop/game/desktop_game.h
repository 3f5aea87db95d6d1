#pragma once

#include <functional>
#include <optional>

#include "files/picture_store.h"
#include "host/qt_host.h"
#include "playback/qt_frame_timer.h"
#include "session/live_game.h"
#include "window/main_window.h"

namespace cirrovane::desktop {

// The game on the desktop: the game as the presentation runs it, its window,
// the host that gives it files, the pictures it paints and the timer its
// turns play on. The window is shown the game's screen after each input and
// each frame; the pictures are read again whenever a new fleet is placed.
class DesktopGame final : public FrontEnd {
  public:
    // `timer` times the frames of a turn; by default the steady clock and a
    // precise timer. `host` keeps the save file; by default in the current
    // folder.
    explicit DesktopGame(RandomSource& random, FrameTimer* timer = nullptr, Host* host = nullptr);

    // A new game, shown, as the program starts, at the zoom remembered from
    // an earlier start, or for none the first start's: the largest within two
    // thirds of the screen. Never larger than the screen it opens on takes.
    // `remember` keeps the zoom the player chooses.
    void start(std::optional<int> remembered_zoom = 1, std::function<void(int)> remember = nullptr);
    void submit(const Input& input) { live_.submit(input); }

    MainWindow& window() { return window_; }
    LiveGame& live() { return live_; }
    const GameSession& session() const { return live_.session(); }
    const TurnPlayer& player() const { return live_.player(); }
    // The window as it should look now.
    const ScreenModel& screen() { return live_.screen(); }
    PictureStore& pictures() { return pictures_; }

    void show(const ScreenModel& screen, const MenuStates& menus) override;
    void after_paint(std::function<void()> then) override;
    void zoom_to(std::optional<int> zoom) override;

  private:
    void read_pictures(const BattleAreaModel& battle);

    // The game before its window, which sends it every input; the host quits
    // by closing the window.
    PictureStore pictures_;
    QtHost qt_host_;
    QtFrameTimer qt_timer_;
    LiveGame live_;
    MainWindow window_;
    unsigned fleet_read_ = 0;
    bool own_pictures_given_ = false;
};

}  // namespace cirrovane::desktop
