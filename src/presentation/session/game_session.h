#pragma once

#include <cstddef>
#include <deque>
#include <optional>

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
// at once, then played back a frame at a time by whoever owns the clock;
// input that arrives meanwhile waits in order and is handled after the turn.
class GameSession {
  public:
    GameSession(RandomSource& random, Host& host);

    // A new game, as the program starts.
    void start();
    // Handles an input now, or queues it while a turn plays.
    void submit(const Input& input);

    // Whether a turn is being played back.
    bool playing() const { return playing_; }
    // Shows the next frame of the turn and returns how long it stays, in
    // milliseconds. At the end of the turn the game is shown as it now is and
    // the inputs that waited are handled; if one of them starts another turn,
    // its first frame is shown at once. Returns nothing when no turn plays.
    std::optional<int> advance();

    const GameState& state() const { return state_; }
    const UiState& ui() const { return ui_; }
    // The window as it should look now.
    const ScreenModel& screen();
    std::size_t waiting_inputs() const { return waiting_.size(); }
    bool quitting() const { return quitting_; }

  private:
    void handle(const Input& input);
    // On the battle screen, waiting for the move or the attack order.
    bool awaiting_order() const;
    void on_battle_click(Point at);
    void on_pointer_moved(Point at);
    void move_cursor(int dx, int dy);
    void place_cursor(Point at);
    void cursor_to_player();
    void buy(RefitItem item);
    void confirm();
    void next_stage_now();
    void save_game();
    void load_game_now();
    void start_over();
    void show_new_game();
    void quit();

    void begin_turn(Point at);
    void show_happening(const Event& event);
    void finish_turn();
    void handle_waiting();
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
    bool quitting_ = false;
    bool handling_ = false;  // an input is being handled: one that arrives now waits

    ScreenModel screen_;
};

}  // namespace cirrovane
