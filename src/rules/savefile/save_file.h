#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "state/game_state.h"
#include "state/random_source.h"

namespace cirrovane {

inline constexpr const char* kSaveFileName = "spdata.txt";
inline constexpr int kSaveLines = 17;

// The part of the game that a save keeps, in the order of the file's lines.
// Everything else (damage, positions, the fleet, turn, phase) is rebuilt or
// kept as it is when a save is loaded.
struct SaveRecord {
    whole stage = 0;
    whole durability = 0, power = 0, speed = 0, range = 0, guns = 0, fuel = 0;
    whole swallow_shells = 0, burst_shells = 0;
    whole repair_kits = 0, boosters = 0;
    whole score = 0;
    whole bought_durability = 0, bought_power = 0, bought_speed = 0, bought_range = 0,
          bought_guns = 0;

    friend bool operator==(const SaveRecord&, const SaveRecord&) = default;
};

enum class SaveProblem {
    TooFewLines,   // the text ends before the last value
    NotANumber,    // a line that is not a whole number (blank lines included)
    OutOfRange,    // a whole number the game cannot hold
    InvalidValue,  // a number the game cannot play with, such as 6 guns
};

struct SaveError {
    SaveProblem problem = SaveProblem::TooFewLines;
    int line = 0;         // 1 to 17; for TooFewLines the number of lines found
    std::string message;  // for the player, in Japanese
};

// The file's text: one number per line, each line ended by CR LF.
std::string format_save(const SaveRecord& record);

// Reads a whole record or says what is wrong with the text; it never gives a
// partial record, so a bad file cannot change the game halfway.
std::variant<SaveRecord, SaveError> parse_save(std::string_view text);

SaveRecord record_of(const GameState& state);
// Writes the 17 saved fields and nothing else.
void apply_record(const SaveRecord& record, GameState& state);

// A load: the saved fields, then the refit screen on a fresh fleet of the
// saved stage. The phase, an armed booster and the shell choice stay.
void load_game(GameState& state, const SaveRecord& record, RandomSource& random);

}  // namespace cirrovane
