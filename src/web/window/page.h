#pragma once

#include <array>
#include <optional>

#include "layout/page_fit.h"
#include "layout/touch_layout.h"
#include "screen/screen_model.h"
#include "session/live_game.h"
#include "window/battle_canvas.h"
#include "window/menus.h"
#include "window/message_dialog.h"

namespace cirrovane::web {

// The game's page, built from the layout as the desktop builds its window:
// every control a real HTML element, the battle area a canvas. The page's
// script sends each click, touch, key and menu item to the game as it comes;
// the page shows whatever screen it is given, touching only what changed.
class Page {
  public:
    Page();

    // Shows the screen. Keys whose control it hides go on to the next
    // control that shows, as on the desktop.
    void render(const ScreenModel& screen, const MenuStates& menus);
    // The keys start in the battle area, unless they are somewhere already.
    void keys_to_battle_if_lost();

    // The window's own layout at `scale` device pixels per pixel of the game,
    // in the middle of the browser's window, on whole device pixels.
    void place_window(int scale, const Viewport& viewport);
    // A layout for a finger, filling the browser's window.
    void place_touch(const TouchLayout& layout, const Viewport& viewport);

    BattleCanvas& battle() { return battle_; }
    Menus& menus() { return menus_; }
    MessageDialog& dialog() { return dialog_; }

  private:
    // Returns the control that had the keys where showing this one hid it.
    std::optional<Widget> render_widget(const WidgetPlan& plan, const WidgetState& now, bool first);

    BattleCanvas battle_;
    Menus menus_;
    MessageDialog dialog_;

    // The screen as last shown; nothing is pushed twice.
    std::array<WidgetState, kWidgets> shown_{};
    bool shown_once_ = false;
};

}  // namespace cirrovane::web
