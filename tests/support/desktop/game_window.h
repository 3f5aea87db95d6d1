#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/desktop_game.h"
#include "manual_timer.h"
#include "scripted_random.h"

namespace cirrovane::desktop::testing {

using cirrovane::testing::ScriptedRandom;

// The seed the game window's draws fall back on once its script runs out, so
// that every run plays the same game.
inline constexpr std::uint64_t kGameWindowSeed = 12;

using ManualClock = cirrovane::testing::ManualTimer;

// The game in its window, as the program starts it, in a folder of its own
// for the save file. Its turns play on a clock the test drives, unless the
// test asks for real time.
class GameWindow : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    virtual bool real_time() const { return false; }

    MainWindow& window() const { return game->window(); }
    const GameSession& session() const { return game->session(); }
    QWidget* widget(Widget w) const { return window().widget(w); }
    template <class W>
    W* find(const char* name) const {
        W* w = window().findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::string text(Widget w) const;
    bool shown(Widget w) const { return widget(w)->isVisibleTo(&window()); }

    void show();
    // The view menu's factor, chosen as the player chooses it.
    void zoom_to(int zoom);
    // The player's centre, in battle-area pixels.
    QPoint player() const;

    // Input as the player gives it, delivered at once.
    void click(Widget button);
    void click_battle(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // Opens a menu of the menu bar and clicks one of its items.
    void choose(const char* menu_name, const char* item_name);
    // A click in the battle area sent as the window system sends one: queued,
    // and delivered when the event loop next runs.
    void queue_click(QPoint at);

    // The move order at the player's own place, then the firing order towards
    // `aim`, which begins a turn.
    void begin_turn(QPoint aim = QPoint(200, 10));
    // Rings the clock until the turn and whatever it started have played.
    void finish_turn();

    // Loads a save of these bytes through the data menu, saying yes.
    void load_game(const QByteArray& save);
    // Answers the message box that is up with a click on one of its buttons,
    // and keeps its text in `boxes`.
    void answer_box(QMessageBox::StandardButton answer);
    // Runs the event loop until done() holds or ten seconds have passed.
    static bool process_until(const std::function<bool()>& done);

    ScriptedRandom random{kGameWindowSeed};
    ManualClock clock;
    std::unique_ptr<DesktopGame> game;
    std::vector<std::string> boxes;

  private:
    QTemporaryDir folder_;
    QString previous_;
};

// The same in real time: the frames of a turn on the game's own timer.
class GameWindowInRealTime : public GameWindow {
  protected:
    bool real_time() const override { return true; }
};

}  // namespace cirrovane::desktop::testing
