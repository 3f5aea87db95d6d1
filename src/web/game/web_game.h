#pragma once

#include <optional>

#include "host/web_host.h"
#include "look/fit.h"
#include "playback/turn_player.h"
#include "session/game_session.h"
#include "window/page.h"

namespace cirrovane::web {

// The game in a browser, wired as on the desktop: a session over the rules,
// its page, the host that keeps its save, and the player of its turns. Every
// input from the page (its dialog's answers too) goes to the session whenever
// it arrives; the page is shown the session's screen after each input and
// each frame.
class WebGame {
  public:
    explicit WebGame(RandomSource& random);

    // A new game, shown, as the page opens.
    void start();
    void submit(const Input& input);

    // The browser's window changed size or density: the page is fitted again.
    void fit(const Viewport& viewport);
    void choose_zoom(int zoom);
    void step_zoom(int step);
    // The page was hidden or shown again.
    void set_hidden(bool hidden);

    // A save file the player picked, read (or not) by the page.
    void import_save(SaveFileText file);
    // Writes the stored save to a file the browser downloads.
    void export_save();

    Page& page() { return page_; }
    const TurnPlayer& player() const { return player_; }
    const GameSession& session() const { return session_; }
    const ScreenModel& screen() { return session_.screen(); }
    // Called with every input as the session handles it, for the page's probes.
    void watch_inputs(std::function<void(const Input&)> watcher) { watcher_ = std::move(watcher); }
    // Called around every showing of the screen, for the page's probes.
    void watch_shows(std::function<void(bool before)> watcher) {
        show_watcher_ = std::move(watcher);
    }

  private:
    void go_on();
    void after_turn();
    void show();
    void settle_import(const Input& input);
    void lay_out();

    WebHost host_;
    Page page_;
    GameSession session_;
    TurnPlayer player_;
    Viewport viewport_;
    std::optional<int> zoom_;  // the view menu's choice, if the player made one
    int scale_ = 0;
    bool import_answered_ = false;
    std::function<void(const Input&)> watcher_;
    std::function<void(bool)> show_watcher_;
};

}  // namespace cirrovane::web
