#include "savefile/save_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_field.h"
#include "sample_save.h"
#include "state/prices.h"

namespace cirrovane::testing {
namespace {

TEST(FormatSave, WritesOneNumberPerCrLfLineInFileOrder) {
    EXPECT_EQ(format_save(kSample), kSampleText);

    SaveRecord extremes = kSample;
    extremes[SaveLine::Stage] = kWholeMin;
    extremes[SaveLine::Score] = kWholeMax;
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
    most.values.fill(kWholeMax);
    most[SaveLine::Guns] = 5;

    for (const SaveRecord& record : {kSample, least, most}) {
        const auto parsed = parse_save(format_save(record));
        ASSERT_TRUE(std::holds_alternative<SaveRecord>(parsed)) << format_save(record);
        EXPECT_EQ(std::get<SaveRecord>(parsed), record);
    }
}

// Each line on both sides of both its limits: the least and the most value
// the game can play with are read, one beyond either is refused, naming the
// line, the field and what it may hold.
TEST(ParseSave, EachLineTakesItsLeastAndMostAndRefusesOneBeyondEither) {
    struct Line {
        SaveLine field;
        whole least, most;
    };
    using enum SaveLine;
    const Line lines[] = {
        {Stage, 1, 32767},
        {Durability, 1, 32767},
        {Power, 0, 32767},
        {Speed, 0, 32767},
        {Range, 1, 32767},
        {Guns, 1, 5},
        {Fuel, 0, 32767},
        {SwallowShells, 0, 32767},
        {BurstShells, 0, 32767},
        {RepairKits, 0, 32767},
        {Boosters, 0, 32767},
        {Score, 0, 32767},
        {BoughtDurability, 0, 32767},
        {BoughtPower, 0, 32767},
        {BoughtSpeed, 0, 32767},
        {BoughtRange, 0, 32767},
        {BoughtGuns, 0, 32767},
    };
    for (int n = 1; n <= 17; ++n) {
        const Line& line = lines[n - 1];
        SCOPED_TRACE("line " + std::to_string(n));
        EXPECT_EQ(line_number(line.field), n);
        for (int value : {line.least, line.most}) {
            const auto parsed = parse_save(sample_with(n, std::to_string(value)));
            ASSERT_TRUE(std::holds_alternative<SaveRecord>(parsed)) << value;
            SaveRecord want = kSample;
            want[line.field] = static_cast<whole>(value);
            EXPECT_EQ(std::get<SaveRecord>(parsed), want) << value;
        }

        const SaveError invalid{SaveProblem::InvalidValue, n, line.field, line.least, line.most};
        const SaveError out_of_range{SaveProblem::OutOfRange, n, line.field, -32768, 32767};
        const struct {
            int value;
            const SaveError& error;
        } refused[] = {
            {line.least - 1, invalid},
            {line.most + 1, line.most == 32767 ? out_of_range : invalid},
        };
        for (const auto& r : refused) {
            const auto parsed = parse_save(sample_with(n, std::to_string(r.value)));
            ASSERT_TRUE(std::holds_alternative<SaveError>(parsed)) << r.value;
            EXPECT_EQ(std::get<SaveError>(parsed), r.error) << r.value;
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
            << c.name << ": line " << std::get<SaveError>(parsed).line;
        EXPECT_EQ(std::get<SaveRecord>(parsed), kSample) << c.name;
    }
}

// A file that ends early names the lines it has and the first field missing;
// a line that is no whole number of the game names its line and field, and a
// number out of range also what a whole number may hold.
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
    } cases[] = {
        {"empty file", "", TooFewLines, 0},
        {"sixteen lines", sixteen, TooFewLines, 16},
        {"blank 17th line", sixteen + "\r\n", NotANumber, 17},
        {"blank line among the numbers", sample_with(5, " "), NotANumber, 5},
        {"plus sign", sample_with(3, "+45"), NotANumber, 3},
        {"trailing letters", sample_with(2, "250x"), NotANumber, 2},
        {"two numbers on a line", sample_with(4, "3 5"), NotANumber, 4},
        {"decimal point", sample_with(5, "200.0"), NotANumber, 5},
        {"hexadecimal", sample_with(7, "0x1F"), NotANumber, 7},
        {"lone minus", sample_with(8, "-"), NotANumber, 8},
        {"double minus", sample_with(8, "--4"), NotANumber, 8},
        {"full-width digits", sample_with(1, "７"), NotANumber, 1},
        {"NUL byte", sample_with(10, std::string("1\0", 2)), NotANumber, 10},
        {"not UTF-8", "\xFF\xFE" + sample_with(1, "7"), NotANumber, 1},
        {"below -32768", sample_with(12, "-32769"), OutOfRange, 12},
        {"far too many digits", sample_with(2, "99999999999999999999999"), OutOfRange, 2},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_save(c.text);
        ASSERT_TRUE(std::holds_alternative<SaveError>(parsed)) << c.name;
        const SaveLine field =
            static_cast<SaveLine>(c.problem == TooFewLines ? c.line : c.line - 1);
        const bool out = c.problem == OutOfRange;
        const SaveError want{c.problem, c.line, field, static_cast<whole>(out ? -32768 : 0),
                             static_cast<whole>(out ? 32767 : 0)};
        EXPECT_EQ(std::get<SaveError>(parsed), want) << c.name;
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
