// Fuzzes the save-file reader that a load runs. For every input, parse_save
// must give either a whole record that the game can play with or an error that
// names a line; it must agree with a second, plainer reading of the format
// below; and a record it gives must format to a file that reads back the same.
// Any disagreement aborts, so libFuzzer keeps the input that shows it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "savefile/save_file.h"
#include "state/game_state.h"

namespace {

using namespace cirrovane;

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "save_fuzz: %s\n", what);
    std::abort();
}

void require(bool ok, const char* what) {
    if (!ok) fault(what);
}

// The lines of the file, in order, with the least and most the game can
// play with: stage, durability, power, speed, range, guns, fuel, the four
// stocks, score, and the five counts of purchases.
struct Line {
    int least, most;
};

constexpr int kMax = 32767;
constexpr std::array<Line, kSaveLines> kLines{{
    {1, kMax},
    {1, kMax},
    {0, kMax},
    {0, kMax},
    {1, kMax},
    {1, 5},
    {0, kMax},
    {0, kMax},
    {0, kMax},
    {0, kMax},
    {0, kMax},
    {0, kMax},
    {0, kMax},
    {0, kMax},
    {0, kMax},
    {0, kMax},
    {0, kMax},
}};

// What a refusal must say: the problem and the line, and what the line may
// hold when its number is out of range or one the game cannot play with.
struct Refusal {
    SaveProblem problem;
    int line;
    int least = 0, most = 0;
};

// The format read the simple way: an optional byte order mark, lines split at
// LF, blanks (space, tab, CR) around an optional minus sign and decimal
// digits, every value within its line's limits.
std::variant<SaveRecord, Refusal> read_plainly(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    SaveRecord record;
    for (int n = 1; n <= kSaveLines; ++n) {
        if (text.empty()) return Refusal{SaveProblem::TooFewLines, n - 1};
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(line.size() < text.size() ? line.size() + 1 : text.size());

        auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        while (!line.empty() && blank(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && blank(line.back()))
            line.remove_suffix(1);
        const bool negative = !line.empty() && line.front() == '-';
        if (negative) line.remove_prefix(1);
        if (line.empty()) return Refusal{SaveProblem::NotANumber, n};
        for (char c : line) {
            if (c < '0' || c > '9') return Refusal{SaveProblem::NotANumber, n};
        }
        while (line.size() > 1 && line.front() == '0')
            line.remove_prefix(1);
        if (line.size() > 5) return Refusal{SaveProblem::OutOfRange, n, -32768, kMax};
        long value = 0;
        for (char c : line)
            value = value * 10 + (c - '0');
        if (negative) value = -value;
        if (value < -32768 || value > kMax)
            return Refusal{SaveProblem::OutOfRange, n, -32768, kMax};

        const Line& rule = kLines[static_cast<std::size_t>(n - 1)];
        if (value < rule.least || value > rule.most)
            return Refusal{SaveProblem::InvalidValue, n, rule.least, rule.most};
        record.values[static_cast<std::size_t>(n - 1)] = static_cast<whole>(value);
    }
    return record;
}

void check_record(const SaveRecord& record) {
    for (std::size_t n = 0; n < kLines.size(); ++n) {
        const int v = record.values[n];
        require(v >= kLines[n].least && v <= kLines[n].most,
                "a record holds a value the game refuses");
    }

    // Formatting gives 17 CR LF lines that read back as the same record.
    const std::string text = format_save(record);
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++lines;
    require(lines == kSaveLines && text.ends_with("\r\n"), "a formatted record is not 17 lines");
    const auto again = parse_save(text);
    require(std::holds_alternative<SaveRecord>(again), "a formatted record does not read back");
    require(std::get<SaveRecord>(again) == record, "a formatted record reads back differently");
    require(format_save(std::get<SaveRecord>(again)) == text, "formatting is not stable");

    // A load writes exactly the saved fields, and a save reads them back.
    GameState state;
    apply_record(record, state);
    require(record_of(state) == record, "the record does not survive the game state");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parse_save(text);
    const auto plain = read_plainly(text);

    if (const SaveRecord* record = std::get_if<SaveRecord>(&parsed)) {
        require(std::holds_alternative<SaveRecord>(plain), "a file the format refuses was read");
        require(*record == std::get<SaveRecord>(plain), "a file was read into the wrong fields");
        check_record(*record);
        return 0;
    }

    const SaveError& error = std::get<SaveError>(parsed);
    require(std::holds_alternative<Refusal>(plain), "a sound file was refused");
    const Refusal& expected = std::get<Refusal>(plain);
    require(error.problem == expected.problem, "a refusal names the wrong problem");
    require(error.line == expected.line, "a refusal names the wrong line");
    // The field at fault: the line's own, or the first missing one.
    const int field_line =
        expected.problem == SaveProblem::TooFewLines ? expected.line + 1 : expected.line;
    require(line_number(error.field) == field_line, "a refusal names the wrong field");
    require(error.least == expected.least && error.most == expected.most,
            "a refusal says the wrong least or most");
    return 0;
}
