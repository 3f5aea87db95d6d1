#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "battle/game_state.h"

namespace cirrovane {

inline constexpr const char* kSaveFileName = "spdata.txt";
inline constexpr int kSaveLines = 17;

// The part of the game that a save keeps, in the order of the file's lines.
// Everything else (damage, positions, the fleet, turn, mode) is rebuilt or
// kept as it is when a save is loaded.
struct SaveRecord {
    whole stage = 0;
    whole hp = 0, pow = 0, spd = 0, rng = 0, gun = 0, fuel = 0;
    whole ammo1 = 0, ammo2 = 0;
    whole repkit_count = 0, boost_count = 0;
    whole score = 0;
    whole bought_hp = 0, bought_pow = 0, bought_spd = 0, bought_rng = 0, bought_gun = 0;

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

SaveRecord record_from(const GameState& st);
// Writes the 17 saved fields and nothing else.
void apply(const SaveRecord& record, GameState& st);

}  // namespace cirrovane
