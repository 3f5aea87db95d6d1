#include "savefile/save_file.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

#include "battle/stage_setup.h"

namespace cirrovane {

namespace {

// Where a saved value lives in the game: a field of the game, a field of the
// player's ship, or how often an item has been bought.
struct SavedField {
    SaveLine line;
    whole GameState::*of_game = nullptr;
    whole Ship::*of_player = nullptr;
    std::optional<RefitItem> times_bought;
    // The least and most the game can play with.
    whole least = 0;
    whole most = kWholeMax;
};

constexpr SavedField in_game(SaveLine line, whole GameState::*field, whole least) {
    return {line, field, nullptr, std::nullopt, least};
}
constexpr SavedField in_player(SaveLine line, whole Ship::*field, whole least,
                               whole most = kWholeMax) {
    return {line, nullptr, field, std::nullopt, least, most};
}
constexpr SavedField bought(SaveLine line, RefitItem item) {
    return {line, nullptr, nullptr, item, 0};
}

// Every line of the file, in order: the one list of what a save keeps, from
// which the record, the reader and the writer all work. A stage below 1, a
// sunk ship or a negative stock would break the rules that run after a load,
// and no game in progress ever reaches such values.
constexpr std::array<SavedField, kSaveLines> kSavedFields{{
    in_game(SaveLine::Stage, &GameState::stage, 1),
    in_player(SaveLine::Durability, &Ship::durability, 1),
    in_player(SaveLine::Power, &Ship::power, 0),
    in_player(SaveLine::Speed, &Ship::speed, 0),
    // A range of 0 would leave a straight swallow shell hanging in the air
    // for ever, and the volley would never end.
    in_player(SaveLine::Range, &Ship::range, 1),
    in_player(SaveLine::Guns, &Ship::guns, 1, kMostGuns),
    in_player(SaveLine::Fuel, &Ship::fuel, 0),
    in_game(SaveLine::SwallowShells, &GameState::swallow_shells, 0),
    in_game(SaveLine::BurstShells, &GameState::burst_shells, 0),
    in_game(SaveLine::RepairKits, &GameState::repair_kits, 0),
    in_game(SaveLine::Boosters, &GameState::boosters, 0),
    in_game(SaveLine::Score, &GameState::score, 0),
    bought(SaveLine::BoughtDurability, RefitItem::Durability),
    bought(SaveLine::BoughtPower, RefitItem::Power),
    bought(SaveLine::BoughtSpeed, RefitItem::Speed),
    bought(SaveLine::BoughtRange, RefitItem::Range),
    bought(SaveLine::BoughtGuns, RefitItem::Gun),
}};

constexpr bool each_line_in_its_place() {
    for (std::size_t i = 0; i < kSavedFields.size(); ++i) {
        if (index_of(kSavedFields[i].line) != i) return false;
    }
    return true;
}
static_assert(each_line_in_its_place(), "the table lists the lines in the file's order");

// The value a field names in a game, to read (a const game) or to write.
template <class Game>
auto& value_in(Game& state, const SavedField& field) {
    if (field.of_game != nullptr) return state.*field.of_game;
    if (field.of_player != nullptr) return player(state).*field.of_player;
    return state.bought[index_of(*field.times_bought)];
}

// Spaces and tabs may surround a number; a CR is what is left of a CR LF.
std::string_view trim(std::string_view s) {
    constexpr std::string_view kBlank = " \t\r";
    const std::size_t first = s.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

SaveError fault(SaveProblem problem, const SavedField& field, whole least = 0, whole most = 0) {
    return {problem, line_number(field.line), field.line, least, most};
}

// Checks one line and stores it in the record, or says what is wrong.
std::optional<SaveError> read_field(std::string_view text, const SavedField& field,
                                    SaveRecord& record) {
    // Only an optional "-" and decimal digits count as a whole number.
    const std::string_view token = trim(text);
    const std::string_view digits = token.starts_with('-') ? token.substr(1) : token;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return fault(SaveProblem::NotANumber, field);

    long long value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc{} || end != token.data() + token.size() || value < kWholeMin ||
        value > kWholeMax) {
        return fault(SaveProblem::OutOfRange, field, kWholeMin, kWholeMax);
    }

    if (value < field.least || value > field.most)
        return fault(SaveProblem::InvalidValue, field, field.least, field.most);
    record[field.line] = static_cast<whole>(value);
    return std::nullopt;
}

}  // namespace

std::string format_save(const SaveRecord& record) {
    std::string text;
    for (const SavedField& field : kSavedFields) {
        text += std::to_string(record[field.line]);
        text += "\r\n";
    }
    return text;
}

std::variant<SaveRecord, SaveError> parse_save(std::string_view text) {
    // An editor may put a byte order mark in front; it is not part of a number.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    SaveRecord record;
    int found = 0;
    for (const SavedField& field : kSavedFields) {
        // A line end after the last line does not begin another one.
        if (text.empty()) return SaveError{SaveProblem::TooFewLines, found, field.line};
        const std::size_t end = text.find('\n');
        const std::string_view this_line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

        if (std::optional<SaveError> error = read_field(this_line, field, record)) return *error;
        ++found;
    }
    // Whatever follows the 17th line is not the game's and is left unread.
    return record;
}

SaveRecord record_of(const GameState& state) {
    SaveRecord record;
    for (const SavedField& field : kSavedFields)
        record[field.line] = value_in(state, field);
    return record;
}

void apply_record(const SaveRecord& record, GameState& state) {
    for (const SavedField& field : kSavedFields)
        value_in(state, field) = record[field.line];
}

void load_game(GameState& state, const SaveRecord& record, RandomSource& random) {
    apply_record(record, state);
    open_refit(state, random);
}

}  // namespace cirrovane
