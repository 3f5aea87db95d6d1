#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "layout/menu_table.h"
#include "layout/zoom_policy.h"
#include "session/control_orders.h"
#include "session/frame_timer.h"
#include "session/game_session.h"
#include "session/player_input.h"
#include "session/turn_player.h"

namespace cirrovane {

// What the menus show of each item.
struct MenuItemState {
    bool checked = false;
    bool enabled = true;
    friend bool operator==(MenuItemState, MenuItemState) = default;
};
using MenuStates = std::array<MenuItemState, kMenuItems>;

// The speed chosen and the factor shown are checked; factors that do not fit
// are disabled, and so is writing the save to a file while there is none.
MenuStates menu_states(std::optional<AnimationSpeed> speed, const ViewZoom& zoom, bool save_kept);

// What a menu item's key does: the view menu's keys step the view, the others
// give the game a command.
KeyUse key_use(MenuItem item);

// What a front end does for the game: it shows the window, paints, draws it
// at a zoom and, where the save is not a file the player sees, lets the
// player pick a file to load.
class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    // The window as it should look now; only what changed need be touched.
    virtual void show(const ScreenModel& screen, const MenuStates& menus) = 0;
    // Calls `then` once what was last shown has been painted on the screen.
    virtual void after_paint(std::function<void()> then) = 0;
    // The whole window at a factor of the view menu, or, for none, as large
    // as its room allows.
    virtual void zoom_to(std::optional<int> zoom) = 0;
    // Asks the player for a save file; once read, it comes back as LoadFile.
    virtual void import_save() {}
};

// The game as a front end runs it: a session over the rules, the player of
// its turns on the front end's timer, and the window's view. Every input
// (a control, a menu item, the pointer, a key, a box's answer) comes in
// here whenever it arrives; the front end is shown the screen after each
// input and each frame, and a turn's end is painted before the input that
// waited for it is handled.
class LiveGame {
  public:
    LiveGame(RandomSource& random, Host& host, FrameTimer& timer, FrontEnd& front_end);

    // A new game, shown, as the program starts.
    void start();
    void submit(const Input& input);
    // A control of the window pressed, by whatever means.
    void press(Widget control);
    void choose(MenuItem item);
    // `at` in battle-area pixels, where the pointer is, even outside the area.
    void pointer(PointerEvent event, PointerKind kind, Point at);
    // How far above a finger its sight stands, in battle-area pixels, and so
    // how tall the strip under the area where a finger still aims: 0 where
    // the layout has none, and the sight is under the finger.
    void set_finger_lift(float lift) { finger_lift_ = lift; }
    float finger_lift() const { return finger_lift_; }
    // Keys as the keyboard sends them, `repeated` while one is held down:
    // on the battle area, choosing a menu item (Ctrl+S …), pressing a
    // control (Enter on a button) and answering the box (Enter, Y, N). Only
    // the sight's moves and the view's steps go on with the repeats.
    void battle_key(BattleKey key, bool shift, bool repeated);
    void menu_key(MenuItem item, bool repeated);
    void press_key(Widget control, bool repeated);
    void answer_key(bool yes, bool repeated);
    void answer(bool yes) { submit(Answer{yes}); }

    // The window opens with its view's factor, and the largest that fits the
    // room it opens in; `remember` keeps the factor the player chooses, as
    // the front end keeps settings.
    void open_view(ViewZoom zoom, int largest_zoom, std::function<void(int)> remember = nullptr);
    // The window's room changed: the largest factor of the view menu that
    // fits it now.
    void fit(int largest_zoom);
    // The window cannot be seen (a hidden page, a minimised window), or can
    // again: a turn holds meanwhile.
    void set_hidden(bool hidden) { player_.set_hidden(hidden); }
    // The window is closing: nothing more is played.
    void stop() { player_.stop(); }

    const GameSession& session() const { return session_; }
    const TurnPlayer& player() const { return player_; }
    const ViewZoom& zoom() const { return zoom_; }
    const ScreenModel& screen() { return session_.screen(); }
    // Shows the window as it is now, as after any input.
    void show();

    // Called with every input as it is handled, in the order handled; each
    // watcher added is called in turn.
    void watch_inputs(std::function<void(const Input&)> watcher) {
        input_watchers_.push_back(std::move(watcher));
    }
    // Called around every showing of the screen: true before, false after.
    void watch_shows(std::function<void(bool before)> watcher) {
        show_watcher_ = std::move(watcher);
    }

  private:
    void go_on();
    void after_turn();
    void zoom_changed(int remembered);

    Host& host_;
    FrontEnd& front_end_;
    GameSession session_;
    TurnPlayer player_;
    ViewZoom zoom_{std::nullopt, std::nullopt};
    float finger_lift_ = 0;
    bool finger_down_ = false;
    std::function<void(int)> remember_zoom_;
    std::vector<std::function<void(const Input&)>> input_watchers_;
    std::function<void(bool)> show_watcher_;
};

}  // namespace cirrovane
