#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "state/game_state.h"

namespace cirrovane {

// What happened during a turn, in the order it is to be seen. The rules work a
// turn out at once and leave the game in its final state; the timeline keeps
// every step on the way, and each Pause closes a frame that stays on screen
// for that many milliseconds.
enum class Happening : std::uint8_t {
    Gliding,           // `ship` is step `amount` of its glide to (x, y)
    ShellAt,           // the shell of `ship`'s gun `gun` flies at (x, y)
    ShellSpent,        // that shell struck and is gone
    Struck,            // `ship` is hit for `amount` with its centre at (x, y): the blast shows
    Knocked,           // step `amount`, 1 to 10, of the struck ship's fall
    BlastOver,         // the blast and the damage figure go
    Sank,              // `ship` went down; the score is now `amount`
    SpecialShellUsed,  // one `shell` was spent on the volley; `amount` are left
    ShellChoiceReset,  // the normal shell is chosen again
    TurnCounted,       // the turn counter reads `amount`
    Lost,              // the player's ship is down and the game is over
    Cleared,           // the stage's results are up; the score is now `amount`
    ResultsDown,       // the results are taken down
    Pause,             // what happened so far shows for `amount` milliseconds
};

struct Event {
    Happening what = Happening::Pause;
    std::int8_t ship = 0;
    std::int8_t gun = 0;
    ShellKind shell = ShellKind::Normal;
    whole amount = 0;
    float x = 0, y = 0;

    friend bool operator==(const Event&, const Event&) = default;
};

// The results of a cleared stage: the clear itself and the bonuses earned,
// each as much as was paid.
struct StageResults {
    whole stage = 0;
    whole clear = 0;
    std::optional<whole> unharmed;      // no damage taken this stage
    std::optional<whole> whole_fleet;   // every enemy sunk
    std::optional<whole> quick_finish;  // cleared within ten turns

    friend bool operator==(const StageResults&, const StageResults&) = default;
};

enum class TurnOutcome : std::uint8_t { GoesOn, Lost, Cleared };

struct Timeline {
    std::vector<Event> events;
    TurnOutcome outcome = TurnOutcome::GoesOn;
    StageResults results;  // for a cleared stage

    // Empties it for the next turn, keeping the memory it has.
    void clear() {
        events.clear();
        outcome = TurnOutcome::GoesOn;
        results = {};
    }
    void add(const Event& event) { events.push_back(event); }
    // A pause of ms milliseconds, rounded half to even; never negative.
    void pause(double ms);
    // How long the whole turn takes on screen.
    long long total_pause_ms() const;
    int frame_count() const;
};

}  // namespace cirrovane
