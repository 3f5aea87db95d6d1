#pragma once

#include <optional>

#include "host/web_host.h"
#include "layout/page_fit.h"
#include "layout/touch_layout.h"
#include "playback/browser_timers.h"
#include "session/live_game.h"
#include "window/page.h"

namespace cirrovane::web {

// The game in a browser: the game as the presentation runs it, its page,
// the host that keeps its save in the browser, and the browser's timers its
// turns play on. The page is shown the game's screen after each input and
// each frame.
class WebGame final : public FrontEnd {
  public:
    explicit WebGame(RandomSource& random);

    // A new game, shown, as the page opens in a window of this size.
    void start(const Viewport& viewport);

    // The browser's window changed size or density: the page is fitted again.
    void fit(const Viewport& viewport);

    // A save file the player picked, read (or not) by the page.
    void import_save(SaveFileText file);
    // A new version of the game has been fetched, whole, and waits.
    void new_version_ready();

    LiveGame& live() { return live_; }
    Page& page() { return page_; }
    const ScreenModel& screen() { return live_.screen(); }

    void show(const ScreenModel& screen, const MenuStates& menus) override;
    void after_paint(std::function<void()> then) override;
    void zoom_to(std::optional<int> zoom) override;
    // Asks the player for a file to load.
    void import_save() override;

  private:
    // The page's layout for the window as it is and the zoom shown.
    void lay_out();
    int largest_zoom() const;

    WebHost host_;
    BrowserTimer timer_;
    LiveGame live_;
    Page page_;
    Viewport viewport_;
    std::optional<int> zoom_shown_;
};

}  // namespace cirrovane::web
