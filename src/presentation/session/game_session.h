#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "battle/timeline.h"
#include "screen/screen_model.h"
#include "screen/ui_state.h"
#include "session/host.h"
#include "session/input.h"
#include "state/game_state.h"
#include "state/random_source.h"

namespace cirrovane {

// One game in a window: the state, what the player is doing, and the turn
// being shown. Every input becomes a call of the rules. A turn is worked out
// at once, then played back a frame at a time by whoever owns the clock. A
// question or a message is a box on the screen whose answer arrives as input.
// Nothing here ever waits: input that arrives while a turn plays, while a box
// is up or while earlier input still waits, waits in order behind it.
class GameSession {
  public:
    GameSession(RandomSource& random, Host& host);

    // A new game, as the program starts.
    void start();
    // Handles an input now, or queues it while the session is busy or other
    // input waits. An answer to the box on screen never waits; once it is
    // handled, the inputs that waited behind the box are handled too.
    void submit(const Input& input);

    // Whether a turn is being played back.
    bool playing() const { return playing_; }
    // Whether a box is up, waiting for its answer.
    bool asking() const { return ui_.box.has_value(); }
    // Shows the next frame of the turn and returns how long it stays, in
    // milliseconds. At the end of the turn the game is shown as it now is and
    // nothing is returned; the inputs that waited stay waiting until
    // handle_waiting(), so that the turn's end is seen before anything after
    // it. Returns nothing when no turn plays.
    std::optional<int> advance();
    // Handles the inputs that waited, in order, until none is left or one of
    // them begins a turn or puts up a box.
    void handle_waiting();

    const GameState& state() const { return state_; }
    const UiState& ui() const { return ui_; }
    // The window as it should look now.
    const ScreenModel& screen();
    std::size_t waiting_inputs() const { return waiting_.size(); }
    bool quitting() const { return quitting_; }

    // Called with every input as it is handled, in the order handled: for a
    // log of what the player did.
    void watch_inputs(std::function<void(const Input&)> watcher) { watcher_ = std::move(watcher); }

  private:
    bool busy() const { return playing_ || asking(); }
    void handle(const Input& input);
    void answer(bool yes);
    void put_up(MessageBox box, std::optional<UiState::Question> question = std::nullopt);
    void on_battle_click(Point at);
    void on_pointer_moved(Point at);
    void aim_sight(Point at);
    void lift_sight(Point at);
    void withdraw_sight();
    void move_cursor(int dx, int dy);
    void place_cursor(Point at);
    void cursor_to_player();
    void buy(RefitItem item);
    void confirm();
    void next_stage_now();
    void ask_to_save();
    void save_now();
    void ask_to_replace();
    void write_save();
    void ask_to_load();
    void load_now();
    void ask_to_load_file(SaveFileText file);
    void load(const SaveFileText& file, bool kept);
    void export_save();
    void tell_new_version();
    void start_over();
    void show_new_game();
    void quit();

    void begin_turn(Point at);
    void show_happening(const Event& event);
    void finish_turn();
    void preview_move(Point at);
    void preview_aim(Point at);

    RandomSource& random_;
    Host& host_;
    GameState state_;
    UiState ui_;

    Timeline timeline_;
    std::size_t next_event_ = 0;
    bool playing_ = false;
    GameState panel_;  // the game as the panel shows it while a turn plays
    std::deque<Input> waiting_;
    SaveFileText file_to_load_;  // while its question is up
    bool quitting_ = false;
    std::function<void(const Input&)> watcher_;

    ScreenModel screen_;
};

}  // namespace cirrovane
