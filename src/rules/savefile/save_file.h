#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "state/game_state.h"
#include "state/random_source.h"

namespace cirrovane {

inline constexpr const char* kSaveFileName = "spdata.txt";

// The lines of the save file, in the file's order: line 1 holds the stage.
enum class SaveLine : std::uint8_t {
    Stage,
    Durability,
    Power,
    Speed,
    Range,
    Guns,
    Fuel,
    SwallowShells,
    BurstShells,
    RepairKits,
    Boosters,
    Score,
    BoughtDurability,
    BoughtPower,
    BoughtSpeed,
    BoughtRange,
    BoughtGuns,
};
inline constexpr int kSaveLines = 17;

constexpr int line_number(SaveLine line) { return static_cast<int>(line) + 1; }

// The part of the game that a save keeps: one value for each line of the
// file. Where each lives in the game, and what it may hold, is the save
// format's own table (save_file.cpp). Everything else (damage, positions, the
// fleet, turn, phase) is rebuilt or kept as it is when a save is loaded.
struct SaveRecord {
    std::array<whole, kSaveLines> values{};

    constexpr whole& operator[](SaveLine line) { return values[index_of(line)]; }
    constexpr whole operator[](SaveLine line) const { return values[index_of(line)]; }
    friend bool operator==(const SaveRecord&, const SaveRecord&) = default;
};

enum class SaveProblem {
    TooFewLines,   // the text ends before the last value
    NotANumber,    // a line that is not a whole number (blank lines included)
    OutOfRange,    // a whole number the game cannot hold
    InvalidValue,  // a number the game cannot play with, such as 6 guns
};

// What is wrong with a save's text, for the presentation to put in words.
struct SaveError {
    SaveProblem problem = SaveProblem::TooFewLines;
    int line = 0;  // 1 to 17; for TooFewLines the number of lines found
    // The field at fault; for TooFewLines the first one missing.
    SaveLine field = SaveLine::Stage;
    // What the field may hold: for InvalidValue the least and most the game
    // can play with, for OutOfRange those of a whole number; else 0.
    whole least = 0, most = 0;

    friend bool operator==(const SaveError&, const SaveError&) = default;
};

// The file's text: one number per line, each line ended by CR LF.
std::string format_save(const SaveRecord& record);

// Reads a whole record or says what is wrong with the text; it never gives a
// partial record, so a bad file cannot change the game halfway.
std::variant<SaveRecord, SaveError> parse_save(std::string_view text);

// The saved fields of a game, and the game with them written in: the 17
// fields and nothing else.
SaveRecord record_of(const GameState& state);
void apply_record(const SaveRecord& record, GameState& state);

// A load: the saved fields, then the refit screen on a fresh fleet of the
// saved stage. The phase, an armed booster and the shell choice stay.
void load_game(GameState& state, const SaveRecord& record, RandomSource& random);

}  // namespace cirrovane
