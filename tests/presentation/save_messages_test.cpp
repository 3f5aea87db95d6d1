#include "session/save_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "sample_save.h"

namespace cirrovane::testing {
namespace {

std::string message_for(const std::string& text) {
    const auto parsed = parse_save(text);
    if (!std::holds_alternative<SaveError>(parsed)) return "(read)";
    return save_error_message(std::get<SaveError>(parsed));
}

// A save that cannot be loaded is told word for word: the line, and for a
// value the game cannot play with, the field's name and what it may hold.
TEST(SaveErrorMessage, SaysWhatIsWrongAndWhereInTheGamesWords) {
    const std::vector<std::string> lines = sample_lines();
    const std::string sixteen =
        join(std::vector<std::string>(lines.begin(), lines.end() - 1), "\r\n");
    EXPECT_EQ(message_for(""), "セーブデータが空です");
    EXPECT_EQ(message_for(sixteen),
              "セーブデータの行が足りません（17 行必要ですが 16 行しかありません）");
    EXPECT_EQ(message_for(sample_with(3, "+45")), "セーブデータの 3 行目が整数ではありません");
    EXPECT_EQ(message_for(sample_with(12, "-32769")),
              "セーブデータの 12 行目の数値が範囲外です（-32768 から 32767 までです）");
    EXPECT_EQ(message_for(sample_with(6, "6")),
              "セーブデータの 6 行目が正しくありません（砲数は 1 から 5 です）");

    // One below the least of each line.
    const struct {
        const char* name;
        int least;
        const char* may_hold;
    } fields[] = {
        {"ステージ", 1, "1 以上です"},       {"耐久", 1, "1 以上です"},
        {"威力", 0, "0 以上です"},           {"船速", 0, "0 以上です"},
        {"射程", 1, "1 以上です"},           {"砲数", 1, "1 から 5 です"},
        {"燃料", 0, "0 以上です"},           {"飛燕弾の数", 0, "0 以上です"},
        {"炸裂弾の数", 0, "0 以上です"},     {"修理キットの数", 0, "0 以上です"},
        {"ブースターの数", 0, "0 以上です"}, {"得点", 0, "0 以上です"},
        {"耐久の強化回数", 0, "0 以上です"}, {"威力の強化回数", 0, "0 以上です"},
        {"船速の強化回数", 0, "0 以上です"}, {"射程の強化回数", 0, "0 以上です"},
        {"砲数の強化回数", 0, "0 以上です"},
    };
    for (int n = 1; n <= 17; ++n) {
        const auto& f = fields[n - 1];
        EXPECT_EQ(message_for(sample_with(n, std::to_string(f.least - 1))),
                  "セーブデータの " + std::to_string(n) + " 行目が正しくありません（" + f.name +
                      "は " + f.may_hold + "）");
    }
}

}  // namespace
}  // namespace cirrovane::testing
