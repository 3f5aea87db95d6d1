#include "window/json_record.h"

#include <gtest/gtest.h>

namespace cirrovane::web::testing {
namespace {

// What crosses into the page's script must parse as JSON whatever a caption
// holds: quotes, backslashes, line breaks, control characters, Japanese.
TEST(JsonRecord, WritesFieldsInOrderAndEscapesWhatJsonMust) {
    EXPECT_EQ(JsonRecord().json(), "{}");
    EXPECT_EQ(JsonRecord()
                  .number("index", 3)
                  .text("name", "buy_gun")
                  .flag("bold", true)
                  .number("half", 0.5)
                  .raw("list", "[1,2]")
                  .json(),
              R"({"index":3,"name":"buy_gun","bold":true,"half":0.5,"list":[1,2]})");
    const struct {
        const char *text, *json;
    } cases[] = {
        {"", R"("")"},
        {"耐久 100", "\"耐久 100\""},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"one\r\ntwo\tthree", R"("one\r\ntwo\tthree")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(json_string(c.text), c.json) << c.text;
    EXPECT_EQ(json_number(-2), "-2");
    EXPECT_EQ(json_number(0.1f), "0.100000001") << "a float to its last bit";
}

}  // namespace
}  // namespace cirrovane::web::testing
