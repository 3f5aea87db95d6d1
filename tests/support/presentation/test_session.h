#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

#include "savefile/save_file.h"
#include "scripted_host.h"
#include "scripted_random.h"
#include "session/game_session.h"

namespace cirrovane::testing {

// A game session on scripted draws (then a fixed seed) and a scripted host,
// played as a front end plays it: each turn is played back frame by frame to
// its end, the inputs that waited are handled once it has been shown, and
// every box is answered from a script.
class TestSession {
  public:
    explicit TestSession(std::uint64_t seed = 1) : random(seed) {}

    // A new game as the program starts one, the given draws first.
    void start(const std::vector<float>& draws = {});
    // Hands over an input, then plays on until the game waits for the player
    // again: whatever turn it set going is played to its end (showing every
    // frame to on_frame first), the inputs that waited are handled, and each
    // box is answered.
    void play(const Input& input);
    // Plays on as play() does, without a new input.
    void settle();
    // Loads a save of `record` through the data menu, the new fleet placed by
    // `fleet`, and sets out from the refit screen: how a player reaches a
    // ship and a stage of their own.
    void set_out(const SaveRecord& record, const std::vector<float>& fleet = {});

    const GameState& state() const { return session.state(); }
    const ScreenModel& screen() { return session.screen(); }

    ScriptedRandom random;
    ScriptedHost host;
    GameSession session{random, host};

    // Every box the game put up, in order.
    std::vector<MessageBox> boxes;
    // The player's answers to the questions, in order; Yes once the script
    // is empty. A message is always answered OK.
    std::deque<bool> answers;

    // Called with the screen of each frame played back, and its pause.
    std::function<void(const ScreenModel&, int pause_ms)> on_frame;
    // The pauses of the frames the last play showed.
    std::vector<int> pauses;
};

}  // namespace cirrovane::testing
