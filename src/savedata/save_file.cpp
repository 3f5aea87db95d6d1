#include "savedata/save_file.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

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
    {&SaveRecord::hp, "耐久", 1, kWholeMax},
    {&SaveRecord::pow, "威力", 0, kWholeMax},
    {&SaveRecord::spd, "船速", 0, kWholeMax},
    // A range of 0 would leave a straight swallow shell hanging in the air
    // for ever, and the volley would never end.
    {&SaveRecord::rng, "射程", 1, kWholeMax},
    {&SaveRecord::gun, "砲数", 1, 5},
    {&SaveRecord::fuel, "燃料", 0, kWholeMax},
    {&SaveRecord::ammo1, "飛燕弾の数", 0, kWholeMax},
    {&SaveRecord::ammo2, "炸裂弾の数", 0, kWholeMax},
    {&SaveRecord::repkit_count, "修理キットの数", 0, kWholeMax},
    {&SaveRecord::boost_count, "ブースターの数", 0, kWholeMax},
    {&SaveRecord::score, "得点", 0, kWholeMax},
    {&SaveRecord::bought_hp, "耐久の強化回数", 0, kWholeMax},
    {&SaveRecord::bought_pow, "威力の強化回数", 0, kWholeMax},
    {&SaveRecord::bought_spd, "船速の強化回数", 0, kWholeMax},
    {&SaveRecord::bought_rng, "射程の強化回数", 0, kWholeMax},
    {&SaveRecord::bought_gun, "砲数の強化回数", 0, kWholeMax},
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

SaveRecord record_from(const GameState& st) {
    SaveRecord r;
    r.stage = st.stage;
    r.hp = st.hp[kPlayer];
    r.pow = st.pow[kPlayer];
    r.spd = st.spd[kPlayer];
    r.rng = st.rng[kPlayer];
    r.gun = st.gun[kPlayer];
    r.fuel = st.fuel[kPlayer];
    r.ammo1 = st.ammo[1];
    r.ammo2 = st.ammo[2];
    r.repkit_count = st.repkit_count;
    r.boost_count = st.boost_count;
    r.score = st.pnt[kPlayer];
    r.bought_hp = st.bought_hp;
    r.bought_pow = st.bought_pow;
    r.bought_spd = st.bought_spd;
    r.bought_rng = st.bought_rng;
    r.bought_gun = st.bought_gun;
    return r;
}

void apply(const SaveRecord& r, GameState& st) {
    st.stage = r.stage;
    st.hp[kPlayer] = r.hp;
    st.pow[kPlayer] = r.pow;
    st.spd[kPlayer] = r.spd;
    st.rng[kPlayer] = r.rng;
    st.gun[kPlayer] = r.gun;
    st.fuel[kPlayer] = r.fuel;
    st.ammo[1] = r.ammo1;
    st.ammo[2] = r.ammo2;
    st.repkit_count = r.repkit_count;
    st.boost_count = r.boost_count;
    st.pnt[kPlayer] = r.score;
    st.bought_hp = r.bought_hp;
    st.bought_pow = r.bought_pow;
    st.bought_spd = r.bought_spd;
    st.bought_rng = r.bought_rng;
    st.bought_gun = r.bought_gun;
}

}  // namespace cirrovane
