/*
 * Tests the save file's text form. format_save writes a SaveRecord as seventeen CR LF lines.
 * parse_save turns text into either a SaveRecord or a SaveError holding a problem kind, a line
 * number and a message. apply and record_from move those seventeen values between a record and the
 * player's part of GameState. kSampleLines is the sample save split into lines, so sample_with can
 * change one line while every other line keeps its own distinct value, and a value read into the
 * wrong field still shows. The tests cover round trips, each field's accepted range, layouts a
 * hand-edited file may have and the ways text is refused.
 */
#include "savedata/save_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample_save.h"

namespace cirrovane {
namespace {

// Same order as kSampleText, one entry per line, seventeen in all.
const std::vector<std::string> kSampleLines{"7",  "250", "45",   "35", "200", "3", "12", "4", "0",
                                            "10", "2",   "1234", "6",  "5",   "1", "8",  "9"};

// The end is appended after every line, the last included, so the text always ends with a line
// end; no lines give "".
std::string join(const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// The sample file with line n (1 to 17) replaced.
std::string sample_with(int n, const std::string& text) {
    std::vector<std::string> lines = kSampleLines;
    // n counts from 1, so only 1 to 17 name a line.
    lines[static_cast<std::size_t>(n - 1)] = text;
    return join(lines, "\r\n");
}

TEST(FormatSave, WritesOneNumberPerCrLfLineInFileOrder) {
    EXPECT_EQ(format_save(kSample), kSampleText);

    SaveRecord extremes = kSample;
    // format_save checks no range: a stage of -32768, which parse_save refuses, is still written
    // as it stands.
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
    // Fields in file order; stage, hp, rng and gun are lowest at 1 and all the others at 0,
    // matching the limits tested below.
    const SaveRecord least{1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    SaveRecord most;
    // Every field but gun goes to kWholeMax, since gun can hold at most 5.
    for (whole* f :
         {&most.stage, &most.hp, &most.pow, &most.spd, &most.rng, &most.fuel, &most.ammo1,
          &most.ammo2, &most.repkit_count, &most.boost_count, &most.score, &most.bought_hp,
          &most.bought_pow, &most.bought_spd, &most.bought_rng, &most.bought_gun})
        *f = kWholeMax;
    most.gun = 5;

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
        // A pointer to the member lets one loop set whichever field line n maps to.
        whole SaveRecord::*field;
        const char* name;
        int least, most;
    };
    const Line lines[] = {
        {&SaveRecord::stage, "ステージ", 1, 32767},
        {&SaveRecord::hp, "耐久", 1, 32767},
        {&SaveRecord::pow, "威力", 0, 32767},
        {&SaveRecord::spd, "船速", 0, 32767},
        {&SaveRecord::rng, "射程", 1, 32767},
        {&SaveRecord::gun, "砲数", 1, 5},
        {&SaveRecord::fuel, "燃料", 0, 32767},
        {&SaveRecord::ammo1, "飛燕弾の数", 0, 32767},
        {&SaveRecord::ammo2, "炸裂弾の数", 0, 32767},
        {&SaveRecord::repkit_count, "修理キットの数", 0, 32767},
        {&SaveRecord::boost_count, "ブースターの数", 0, 32767},
        {&SaveRecord::score, "得点", 0, 32767},
        {&SaveRecord::bought_hp, "耐久の強化回数", 0, 32767},
        {&SaveRecord::bought_pow, "威力の強化回数", 0, 32767},
        {&SaveRecord::bought_spd, "船速の強化回数", 0, 32767},
        {&SaveRecord::bought_rng, "射程の強化回数", 0, 32767},
        {&SaveRecord::bought_gun, "砲数の強化回数", 0, 32767},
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

        // Fields with no upper limit of their own state only their least; gun states both ends,
        // giving "1 から 5".
        const std::string range = line.most == 32767 ? std::to_string(line.least) + " 以上です"
                                                     : std::to_string(line.least) + " から " +
                                                           std::to_string(line.most) + " です";
        const std::string invalid = at + "が正しくありません（" + line.name + "は " + range + "）";
        // Past 32767 the number no longer fits in a whole, so it is refused as out of range before
        // its field's limit is checked. Stage 32768 gives OutOfRange, stage 0 gives InvalidValue,
        // and gun 6 gives InvalidValue.
        const std::string out_of_range = at + "の数値が範囲外です（-32768 から 32767 までです）";
        const struct {
            int value;
            SaveProblem problem;
            // Refers to invalid or out_of_range, which live until the end of this loop pass,
            // longer than the array.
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
    std::vector<std::string> padded = kSampleLines;
    padded[0] = "  7";
    padded[5] = "\t3 \t";
    padded[11] = " 01234 ";
    padded[8] = "-0";
    const std::string lf = join(kSampleLines, "\n");

    // Every layout must give exactly kSample. A failure prints the parse's message; this is
    // reached only after holds_alternative has been checked.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"CR LF", join(kSampleLines, "\r\n")},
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
    const std::string sixteen =
        join(std::vector<std::string>(kSampleLines.begin(), kSampleLines.end() - 1), "\r\n");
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
        // Every refusal carries some message, even where the exact text is not checked.
        EXPECT_FALSE(error.message.empty()) << c.name;
        if (!c.message.empty()) {
            EXPECT_EQ(error.message, c.message) << c.name;
        }
    }
}

TEST(SaveRecord, MapsTheLinesToThePlayersFieldsAndTouchesNothingElse) {
    GameState st;
    st.stage = 3;
    st.turn = 9;
    st.mode = mode::kAttack;
    st.boost_on = true;
    st.bullet_kind = 2;
    st.price_hp = 700;
    st.price_fuel = 100;
    // Every slot gets 50 + s, so slot 0, the player, differs from the others and a write to the
    // wrong slot shows.
    for (int s = 0; s < kShipSlots; ++s) {
        st.hp[s] = st.pow[s] = st.spd[s] = st.rng[s] = st.fuel[s] = st.pnt[s] =
            static_cast<whole>(50 + s);
        st.gun[s] = 2;
        st.dmg[s] = 5;
        st.ship_x[s] = 100.0f + s;
    }
    const GameState before = st;

    apply(kSample, st);
    EXPECT_EQ(st.stage, 7);
    EXPECT_EQ(st.hp[0], 250);
    EXPECT_EQ(st.pow[0], 45);
    EXPECT_EQ(st.spd[0], 35);
    EXPECT_EQ(st.rng[0], 200);
    EXPECT_EQ(st.gun[0], 3);
    EXPECT_EQ(st.fuel[0], 12);
    EXPECT_EQ(st.ammo[1], 4);
    EXPECT_EQ(st.ammo[2], 0);
    EXPECT_EQ(st.ammo[0], 0);
    EXPECT_EQ(st.repkit_count, 10);
    EXPECT_EQ(st.boost_count, 2);
    EXPECT_EQ(st.pnt[0], 1234);
    EXPECT_EQ(st.bought_hp, 6);
    EXPECT_EQ(st.bought_pow, 5);
    EXPECT_EQ(st.bought_spd, 1);
    EXPECT_EQ(st.bought_rng, 8);
    EXPECT_EQ(st.bought_gun, 9);
    // Damage and the other ships are outside the record, so apply must leave them as they were.
    EXPECT_EQ(st.dmg[0], 5) << "damage is not saved";
    EXPECT_EQ(st.hp[1], 51) << "only the player is saved";
    EXPECT_EQ(record_from(st), kSample);

    // Putting the old values back must give the old state in full: apply
    // writes nothing beyond what record_from reads.
    apply(record_from(before), st);
    EXPECT_TRUE(st == before);
}

}  // namespace
}  // namespace cirrovane
