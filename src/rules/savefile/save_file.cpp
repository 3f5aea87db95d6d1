#include "savefile/save_file.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "battle/stage_setup.h"

namespace cirrovane {

namespace {

// What each line holds and the least (and most) the game can play with. A
// stage below 1, a sunk ship or a negative stock would break the rules that
// run after a load, and no game in progress ever reaches such values.
struct FieldRule {
    whole SaveRecord::*field;
    const char* name;
    whole least;
    whole most;
};

constexpr std::array<FieldRule, kSaveLines> kFields{{
    {&SaveRecord::stage, "ステージ", 1, kWholeMax},
    {&SaveRecord::durability, "耐久", 1, kWholeMax},
    {&SaveRecord::power, "威力", 0, kWholeMax},
    {&SaveRecord::speed, "船速", 0, kWholeMax},
    // A range of 0 would leave a straight swallow shell hanging in the air
    // for ever, and the volley would never end.
    {&SaveRecord::range, "射程", 1, kWholeMax},
    {&SaveRecord::guns, "砲数", 1, 5},
    {&SaveRecord::fuel, "燃料", 0, kWholeMax},
    {&SaveRecord::swallow_shells, "飛燕弾の数", 0, kWholeMax},
    {&SaveRecord::burst_shells, "炸裂弾の数", 0, kWholeMax},
    {&SaveRecord::repair_kits, "修理キットの数", 0, kWholeMax},
    {&SaveRecord::boosters, "ブースターの数", 0, kWholeMax},
    {&SaveRecord::score, "得点", 0, kWholeMax},
    {&SaveRecord::bought_durability, "耐久の強化回数", 0, kWholeMax},
    {&SaveRecord::bought_power, "威力の強化回数", 0, kWholeMax},
    {&SaveRecord::bought_speed, "船速の強化回数", 0, kWholeMax},
    {&SaveRecord::bought_range, "射程の強化回数", 0, kWholeMax},
    {&SaveRecord::bought_guns, "砲数の強化回数", 0, kWholeMax},
}};

// Spaces and tabs may surround a number; a CR is what is left of a CR LF.
std::string_view trim(std::string_view s) {
    constexpr std::string_view kBlank = " \t\r";
    const std::size_t first = s.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

std::string line_prefix(int line) { return "セーブデータの " + std::to_string(line) + " 行目"; }

SaveError error_at(SaveProblem problem, int line, std::string message) {
    return {problem, line, std::move(message)};
}

// Checks one line and stores it in the record, or says what is wrong.
std::optional<SaveError> read_field(std::string_view text, int line, SaveRecord& record) {
    // Only an optional "-" and decimal digits count as a whole number.
    const std::string_view token = trim(text);
    const std::string_view digits = token.starts_with('-') ? token.substr(1) : token;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return error_at(SaveProblem::NotANumber, line, line_prefix(line) + "が整数ではありません");

    long long value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc{} || end != token.data() + token.size() || value < kWholeMin ||
        value > kWholeMax) {
        return error_at(SaveProblem::OutOfRange, line,
                        line_prefix(line) + "の数値が範囲外です（-32768 から 32767 までです）");
    }

    const FieldRule& rule = kFields[static_cast<std::size_t>(line - 1)];
    if (value < rule.least || value > rule.most) {
        std::string range = std::to_string(rule.least);
        range +=
            rule.most == kWholeMax ? " 以上です" : " から " + std::to_string(rule.most) + " です";
        return error_at(
            SaveProblem::InvalidValue, line,
            line_prefix(line) + "が正しくありません（" + rule.name + "は " + range + "）");
    }
    record.*rule.field = static_cast<whole>(value);
    return std::nullopt;
}

}  // namespace

std::string format_save(const SaveRecord& record) {
    std::string text;
    for (const FieldRule& rule : kFields) {
        text += std::to_string(record.*rule.field);
        text += "\r\n";
    }
    return text;
}

std::variant<SaveRecord, SaveError> parse_save(std::string_view text) {
    // An editor may put a byte order mark in front; it is not part of a number.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    SaveRecord record;
    for (int line = 1; line <= kSaveLines; ++line) {
        // A line end after the last line does not begin another one.
        if (text.empty()) {
            const int found = line - 1;
            if (found == 0) return error_at(SaveProblem::TooFewLines, 0, "セーブデータが空です");
            return error_at(SaveProblem::TooFewLines, found,
                            "セーブデータの行が足りません（17 行必要ですが " +
                                std::to_string(found) + " 行しかありません）");
        }
        const std::size_t end = text.find('\n');
        const std::string_view this_line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

        if (std::optional<SaveError> error = read_field(this_line, line, record))
            return *std::move(error);
    }
    // Whatever follows the 17th line is not the game's and is left unread.
    return record;
}

SaveRecord record_of(const GameState& state) {
    const Ship& ship = player(state);
    const auto bought = [&](RefitItem item) { return state.bought[index_of(item)]; };
    return {state.stage,
            ship.durability,
            ship.power,
            ship.speed,
            ship.range,
            ship.guns,
            ship.fuel,
            state.swallow_shells,
            state.burst_shells,
            state.repair_kits,
            state.boosters,
            state.score,
            bought(RefitItem::Durability),
            bought(RefitItem::Power),
            bought(RefitItem::Speed),
            bought(RefitItem::Range),
            bought(RefitItem::Gun)};
}

void apply_record(const SaveRecord& r, GameState& state) {
    Ship& ship = player(state);
    state.stage = r.stage;
    ship.durability = r.durability;
    ship.power = r.power;
    ship.speed = r.speed;
    ship.range = r.range;
    ship.guns = r.guns;
    ship.fuel = r.fuel;
    state.swallow_shells = r.swallow_shells;
    state.burst_shells = r.burst_shells;
    state.repair_kits = r.repair_kits;
    state.boosters = r.boosters;
    state.score = r.score;
    state.bought[index_of(RefitItem::Durability)] = r.bought_durability;
    state.bought[index_of(RefitItem::Power)] = r.bought_power;
    state.bought[index_of(RefitItem::Speed)] = r.bought_speed;
    state.bought[index_of(RefitItem::Range)] = r.bought_range;
    state.bought[index_of(RefitItem::Gun)] = r.bought_guns;
}

void load_game(GameState& state, const SaveRecord& record, RandomSource& random) {
    apply_record(record, state);
    open_refit(state, random);
}

}  // namespace cirrovane
