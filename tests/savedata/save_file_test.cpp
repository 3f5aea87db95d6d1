#include "savedata/save_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cirrovane {
namespace {

// A game some stages in, with every line different from its neighbours so
// that a field written to the wrong line shows.
const SaveRecord kSample{7, 250, 45, 35, 200, 3, 12, 4, 0, 10, 2, 1234, 3, 3, 1, 2, 2};
const std::vector<std::string> kSampleLines{"7",  "250", "45",   "35", "200", "3", "12", "4", "0",
                                            "10", "2",   "1234", "3",  "3",   "1", "2",  "2"};

std::string join(const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// The sample file with line n (1 to 17) replaced.
std::string sample_with(int n, const std::string& text) {
    std::vector<std::string> lines = kSampleLines;
    lines[static_cast<std::size_t>(n - 1)] = text;
    return join(lines, "\r\n");
}

TEST(FormatSave, WritesOneNumberPerCrLfLineInFileOrder) {
    EXPECT_EQ(format_save(kSample),
              "7\r\n250\r\n45\r\n35\r\n200\r\n3\r\n12\r\n4\r\n0\r\n10\r\n2\r\n1234\r\n"
              "3\r\n3\r\n1\r\n2\r\n2\r\n");

    SaveRecord extremes = kSample;
    extremes.stage = kWholeMin;
    extremes.score = kWholeMax;
    const std::string text = format_save(extremes);
    EXPECT_TRUE(text.starts_with("-32768\r\n250\r\n"));
    EXPECT_NE(text.find("\r\n32767\r\n3\r\n"), std::string::npos);
}

TEST(ParseSave, ReadsBackWhatFormatWrites) {
    const SaveRecord least{1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    SaveRecord most;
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

TEST(ParseSave, AcceptsTheLayoutsOfHandEditedFiles) {
    std::vector<std::string> padded = kSampleLines;
    padded[0] = "  7";
    padded[5] = "\t3 \t";
    padded[11] = " 01234 ";
    padded[8] = "-0";
    const std::string lf = join(kSampleLines, "\n");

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
        {"above 32767", sample_with(12, "32768"), OutOfRange, 12,
         "セーブデータの 12 行目の数値が範囲外です（-32768 から 32767 までです）"},
        {"below -32768", sample_with(12, "-32769"), OutOfRange, 12, ""},
        {"far too many digits", sample_with(2, "99999999999999999999999"), OutOfRange, 2, ""},
        {"stage 0", sample_with(1, "0"), InvalidValue, 1,
         "セーブデータの 1 行目が正しくありません（ステージは 1 以上です）"},
        {"durability 0", sample_with(2, "0"), InvalidValue, 2, ""},
        {"range 0", sample_with(5, "0"), InvalidValue, 5, ""},
        {"no gun", sample_with(6, "0"), InvalidValue, 6, ""},
        {"six guns", sample_with(6, "6"), InvalidValue, 6,
         "セーブデータの 6 行目が正しくありません（砲数は 1 から 5 です）"},
        {"negative fuel", sample_with(7, "-1"), InvalidValue, 7, ""},
        {"negative repair kits", sample_with(10, "-3"), InvalidValue, 10, ""},
        {"negative score", sample_with(12, "-1"), InvalidValue, 12,
         "セーブデータの 12 行目が正しくありません（得点は 0 以上です）"},
        {"negative purchases", sample_with(17, "-1"), InvalidValue, 17, ""},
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
    GameState st;
    st.stage = 3;
    st.turn = 9;
    st.mode = mode::kAttack;
    st.boost_on = true;
    st.bullet_kind = 2;
    st.price_hp = 700;
    st.price_fuel = 100;
    for (int s = 0; s < kShipSlots; ++s) {
        st.hp[s] = st.pow[s] = st.spd[s] = st.rng[s] = st.fuel[s] = st.pnt[s] =
            static_cast<whole>(50 + s);
        st.gun[s] = 2;
        st.dmg[s] = 5;
        st.ship_x[s] = 100.0f + s;
    }
    const GameState before = st;

    apply(kSample, st);
    EXPECT_EQ(record_from(st), kSample);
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
    EXPECT_EQ(st.bought_gun, 2);
    EXPECT_EQ(st.dmg[0], 5) << "damage is not saved";
    EXPECT_EQ(st.hp[1], 51) << "only the player is saved";

    // Putting the old values back must give the old state in full: apply
    // writes nothing beyond what record_from reads.
    apply(record_from(before), st);
    EXPECT_TRUE(st == before);
}

}  // namespace
}  // namespace cirrovane
