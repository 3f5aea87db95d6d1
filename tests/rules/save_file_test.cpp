#include "savefile/save_file.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "battle_field.h"
#include "sample_save.h"
#include "state/prices.h"

namespace cirrovane::testing {
namespace {

// The sample file's lines, without their line ends.
std::vector<std::string> sample_lines() {
    std::vector<std::string> lines;
    std::string_view text = kSampleText;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

std::string join(const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// The sample file with line n (1 to 17) replaced.
std::string sample_with(int n, const std::string& text) {
    std::vector<std::string> lines = sample_lines();
    lines[static_cast<std::size_t>(n - 1)] = text;
    return join(lines, "\r\n");
}

TEST(FormatSave, WritesOneNumberPerCrLfLineInFileOrder) {
    EXPECT_EQ(format_save(kSample), kSampleText);

    SaveRecord extremes = kSample;
    extremes.stage = kWholeMin;
    extremes.score = kWholeMax;
    const std::string text = format_save(extremes);
    EXPECT_TRUE(text.starts_with("-32768\r\n250\r\n"));
    EXPECT_NE(text.find("\r\n32767\r\n6\r\n"), std::string::npos);
}

TEST(ParseSave, ReadsEachLineIntoItsOwnField) {
    const auto parsed = parse_save(kSampleText);
    ASSERT_TRUE(std::holds_alternative<SaveRecord>(parsed));
    EXPECT_EQ(std::get<SaveRecord>(parsed), kSample);
}

TEST(ParseSave, ReadsBackWhatFormatWrites) {
    const SaveRecord least{1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    SaveRecord most;
    for (whole* f : {&most.stage, &most.durability, &most.power, &most.speed, &most.range,
                     &most.fuel, &most.swallow_shells, &most.burst_shells, &most.repair_kits,
                     &most.boosters, &most.score, &most.bought_durability, &most.bought_power,
                     &most.bought_speed, &most.bought_range, &most.bought_guns})
        *f = kWholeMax;
    most.guns = 5;

    for (const SaveRecord& record : {kSample, least, most}) {
        const auto parsed = parse_save(format_save(record));
        ASSERT_TRUE(std::holds_alternative<SaveRecord>(parsed)) << format_save(record);
        EXPECT_EQ(std::get<SaveRecord>(parsed), record);
    }
}

// Each line on both sides of both its limits: the least and the most value
// the game can play with are read, one beyond either is refused, naming the
// line and what it holds.
TEST(ParseSave, EachLineTakesItsLeastAndMostAndRefusesOneBeyondEither) {
    struct Line {
        whole SaveRecord::*field;
        const char* name;
        int least, most;
    };
    const Line lines[] = {
        {&SaveRecord::stage, "ステージ", 1, 32767},
        {&SaveRecord::durability, "耐久", 1, 32767},
        {&SaveRecord::power, "威力", 0, 32767},
        {&SaveRecord::speed, "船速", 0, 32767},
        {&SaveRecord::range, "射程", 1, 32767},
        {&SaveRecord::guns, "砲数", 1, 5},
        {&SaveRecord::fuel, "燃料", 0, 32767},
        {&SaveRecord::swallow_shells, "飛燕弾の数", 0, 32767},
        {&SaveRecord::burst_shells, "炸裂弾の数", 0, 32767},
        {&SaveRecord::repair_kits, "修理キットの数", 0, 32767},
        {&SaveRecord::boosters, "ブースターの数", 0, 32767},
        {&SaveRecord::score, "得点", 0, 32767},
        {&SaveRecord::bought_durability, "耐久の強化回数", 0, 32767},
        {&SaveRecord::bought_power, "威力の強化回数", 0, 32767},
        {&SaveRecord::bought_speed, "船速の強化回数", 0, 32767},
        {&SaveRecord::bought_range, "射程の強化回数", 0, 32767},
        {&SaveRecord::bought_guns, "砲数の強化回数", 0, 32767},
    };
    for (int n = 1; n <= 17; ++n) {
        const Line& line = lines[n - 1];
        const std::string at = "セーブデータの " + std::to_string(n) + " 行目";
        SCOPED_TRACE(at);
        for (int value : {line.least, line.most}) {
            const auto parsed = parse_save(sample_with(n, std::to_string(value)));
            ASSERT_TRUE(std::holds_alternative<SaveRecord>(parsed)) << value;
            SaveRecord want = kSample;
            want.*line.field = static_cast<whole>(value);
            EXPECT_EQ(std::get<SaveRecord>(parsed), want) << value;
        }

        const std::string range = line.most == 32767 ? std::to_string(line.least) + " 以上です"
                                                     : std::to_string(line.least) + " から " +
                                                           std::to_string(line.most) + " です";
        const std::string invalid = at + "が正しくありません（" + line.name + "は " + range + "）";
        const std::string out_of_range = at + "の数値が範囲外です（-32768 から 32767 までです）";
        const struct {
            int value;
            SaveProblem problem;
            const std::string& message;
        } refused[] = {
            {line.least - 1, SaveProblem::InvalidValue, invalid},
            {line.most + 1,
             line.most == 32767 ? SaveProblem::OutOfRange : SaveProblem::InvalidValue,
             line.most == 32767 ? out_of_range : invalid},
        };
        for (const auto& r : refused) {
            const auto parsed = parse_save(sample_with(n, std::to_string(r.value)));
            ASSERT_TRUE(std::holds_alternative<SaveError>(parsed)) << r.value;
            const SaveError& error = std::get<SaveError>(parsed);
            EXPECT_EQ(error.problem, r.problem) << r.value;
            EXPECT_EQ(error.line, n) << r.value;
            EXPECT_EQ(error.message, r.message) << r.value;
        }
    }
}

TEST(ParseSave, AcceptsTheLayoutsOfHandEditedFiles) {
    std::vector<std::string> padded = sample_lines();
    padded[0] = "  7";
    padded[5] = "\t3 \t";
    padded[11] = " 01234 ";
    padded[8] = "-0";
    const std::string lf = join(sample_lines(), "\n");

    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"CR LF", join(sample_lines(), "\r\n")},
        {"LF", lf},
        {"no final line end", lf.substr(0, lf.size() - 1)},
        {"spaces, tabs, leading zeros and -0", join(padded, "\r\n")},
        {"an empty line after the last", lf + "\n"},
        {"text after the last line", lf + "written by hand\n\n42\n"},
        {"byte order mark", "\xEF\xBB\xBF" + lf},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_save(c.text);
        ASSERT_TRUE(std::holds_alternative<SaveRecord>(parsed))
            << c.name << ": " << std::get<SaveError>(parsed).message;
        EXPECT_EQ(std::get<SaveRecord>(parsed), kSample) << c.name;
    }
}

TEST(ParseSave, RefusesMalformedFilesWithTheLineAndReason) {
    const std::vector<std::string> lines = sample_lines();
    const std::string sixteen =
        join(std::vector<std::string>(lines.begin(), lines.end() - 1), "\r\n");
    using enum SaveProblem;
    const struct {
        const char* name;
        std::string text;
        SaveProblem problem;
        int line;
        std::string message;  // checked when given
    } cases[] = {
        {"empty file", "", TooFewLines, 0, "セーブデータが空です"},
        {"sixteen lines", sixteen, TooFewLines, 16,
         "セーブデータの行が足りません（17 行必要ですが 16 行しかありません）"},
        {"blank 17th line", sixteen + "\r\n", NotANumber, 17, ""},
        {"blank line among the numbers", sample_with(5, " "), NotANumber, 5, ""},
        {"plus sign", sample_with(3, "+45"), NotANumber, 3,
         "セーブデータの 3 行目が整数ではありません"},
        {"trailing letters", sample_with(2, "250x"), NotANumber, 2, ""},
        {"two numbers on a line", sample_with(4, "3 5"), NotANumber, 4, ""},
        {"decimal point", sample_with(5, "200.0"), NotANumber, 5, ""},
        {"hexadecimal", sample_with(7, "0x1F"), NotANumber, 7, ""},
        {"lone minus", sample_with(8, "-"), NotANumber, 8, ""},
        {"double minus", sample_with(8, "--4"), NotANumber, 8, ""},
        {"full-width digits", sample_with(1, "７"), NotANumber, 1, ""},
        {"NUL byte", sample_with(10, std::string("1\0", 2)), NotANumber, 10, ""},
        {"not UTF-8", "\xFF\xFE" + sample_with(1, "7"), NotANumber, 1, ""},
        {"below -32768", sample_with(12, "-32769"), OutOfRange, 12, ""},
        {"far too many digits", sample_with(2, "99999999999999999999999"), OutOfRange, 2, ""},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_save(c.text);
        ASSERT_TRUE(std::holds_alternative<SaveError>(parsed)) << c.name;
        const SaveError& error = std::get<SaveError>(parsed);
        EXPECT_EQ(error.problem, c.problem) << c.name;
        EXPECT_EQ(error.line, c.line) << c.name;
        EXPECT_FALSE(error.message.empty()) << c.name;
        if (!c.message.empty()) {
            EXPECT_EQ(error.message, c.message) << c.name;
        }
    }
}

TEST(SaveRecord, MapsTheLinesToThePlayersFieldsAndTouchesNothingElse) {
    GameState state;
    state.stage = 3;
    state.turn = 9;
    state.phase = Phase::Attack;
    state.booster_armed = true;
    state.chosen_shell = state.volley_shell = ShellKind::Burst;
    state.price[index_of(RefitItem::Durability)] = 700;
    state.price[index_of(RefitItem::Fuel)] = 100;
    for (int s = 0; s < kShipSlots; ++s) {
        Ship& one = ship(state, s);
        one.durability = one.power = one.speed = one.range = one.fuel = one.bounty =
            static_cast<whole>(50 + s);
        one.guns = 2;
        one.damage = 5;
        one.x = 100.0f + s;
    }
    const GameState before = state;

    apply_record(kSample, state);
    const Ship& me = player(state);
    EXPECT_EQ(state.stage, 7);
    EXPECT_EQ(me.durability, 250);
    EXPECT_EQ(me.power, 45);
    EXPECT_EQ(me.speed, 35);
    EXPECT_EQ(me.range, 200);
    EXPECT_EQ(me.guns, 3);
    EXPECT_EQ(me.fuel, 12);
    EXPECT_EQ(state.swallow_shells, 4);
    EXPECT_EQ(state.burst_shells, 0);
    EXPECT_EQ(state.repair_kits, 10);
    EXPECT_EQ(state.boosters, 2);
    EXPECT_EQ(state.score, 1234);
    EXPECT_EQ(state.bought[index_of(RefitItem::Durability)], 6);
    EXPECT_EQ(state.bought[index_of(RefitItem::Power)], 5);
    EXPECT_EQ(state.bought[index_of(RefitItem::Speed)], 1);
    EXPECT_EQ(state.bought[index_of(RefitItem::Range)], 8);
    EXPECT_EQ(state.bought[index_of(RefitItem::Gun)], 9);
    EXPECT_EQ(me.damage, 5) << "damage is not saved";
    EXPECT_EQ(ship(state, 1).durability, 51) << "only the player is saved";
    EXPECT_EQ(record_of(state), kSample);

    // Putting the old values back must give the old state in full: applying
    // writes nothing beyond what a save reads.
    apply_record(record_of(before), state);
    EXPECT_EQ(state, before);
}

// Save at a refit screen, play on and lose, then load: the progress comes
// back on the refit screen with a new fleet for the saved stage, while what
// the file does not hold stays as the lost game left it.
TEST(LoadGame, RestoresTheSavedProgressOnTheRefitScreenWithANewFleet) {
    GameState state = started_game(7);
    player(state).damage = 120;
    state.turn = 4;
    state.phase = Phase::GameOver;
    state.booster_armed = true;
    state.chosen_shell = ShellKind::Burst;
    sink(state, kPlayer);
    player(state).sank = true;
    const GameState before = state;

    // The player lands at (200, 100); the third draw gives stage 7 its
    // largest fleet, where stage 1 could only have two ships.
    std::vector<float> draws{0.5f, 0.5f, 0.99f};
    for (int i = 0; i < 40; ++i)
        draws.push_back(static_cast<float>((i * 37) % 100) / 100.0f);
    ScriptedRandom random;
    random.draws.assign(draws.begin(), draws.end());
    load_game(state, kSample, random);

    EXPECT_EQ(record_of(state), kSample);
    EXPECT_EQ(growing_prices(state), (std::array<int, 5>{800, 700, 1000, 300, 4400}));
    EXPECT_EQ(price_of(state, RefitItem::Fuel), 100);
    EXPECT_EQ(player(state).damage, 0);
    EXPECT_FALSE(player(state).sank);
    EXPECT_EQ(player(state).x, 200.0f);
    EXPECT_EQ(player(state).y, 100.0f);
    EXPECT_EQ(state.enemy_count, 5);
    EXPECT_EQ(state.screen, Screen::Refit);
    EXPECT_EQ(state.phase, Phase::GameOver);
    EXPECT_EQ(state.turn, 4);
    EXPECT_TRUE(state.booster_armed);
    EXPECT_EQ(state.chosen_shell, ShellKind::Burst);

    // Nothing beyond the load's own steps may change: replay them by hand on
    // a copy of the game taken before the load, with the same draws.
    GameState replay = before;
    ScriptedRandom same;
    same.draws.assign(draws.begin(), draws.end());
    apply_record(kSample, replay);
    replay.screen = Screen::Refit;
    setup_stage(replay, same);
    update_prices(replay);
    EXPECT_EQ(state, replay);
}

}  // namespace
}  // namespace cirrovane::testing
