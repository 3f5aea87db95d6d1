#include "files/ini_text.h"

#include <vector>

namespace cirrovane::desktop {

namespace {

std::string_view trimmed(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// One line of the text, its line break included.
struct Line {
    std::string_view whole;
    std::string_view content() const { return trimmed(whole); }
    bool is_heading() const {
        const std::string_view c = content();
        return c.size() >= 2 && c.front() == '[' && c.back() == ']';
    }
    std::string_view heading() const { return content().substr(1, content().size() - 2); }
    // The key of a "key=value" line; empty for any other line.
    std::string_view key() const {
        const std::string_view c = content();
        const std::size_t equals = c.find('=');
        return equals == std::string_view::npos ? std::string_view{} : trimmed(c.substr(0, equals));
    }
    std::string_view value() const { return trimmed(content().substr(content().find('=') + 1)); }
};

// Some editors put one in front of a UTF-8 file; it is no part of the first
// line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view without_mark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::vector<Line> lines_of(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back({text.substr(0, length)});
        text.remove_prefix(length);
    }
    return lines;
}

// Where the key's line is, and where the section's heading is, if anywhere.
struct Found {
    std::size_t heading = std::string_view::npos;
    std::size_t key = std::string_view::npos;
};

Found find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Found found;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].is_heading()) {
            inside = lines[i].heading() == section;
            if (inside && found.heading == std::string_view::npos) found.heading = i;
        } else if (inside && !key.empty() && lines[i].key() == key) {
            found.key = i;
            return found;
        }
    }
    return found;
}

}  // namespace

std::optional<std::string> ini_value(std::string_view text, std::string_view section,
                                     std::string_view key) {
    const std::vector<Line> lines = lines_of(without_mark(text));
    const Found found = find(lines, section, key);
    if (found.key == std::string_view::npos) return std::nullopt;
    return std::string(lines[found.key].value());
}

std::string with_ini_value(std::string_view text, std::string_view section, std::string_view key,
                           std::string_view value) {
    const std::string_view body = without_mark(text);
    const std::vector<Line> lines = lines_of(body);
    const Found found = find(lines, section, key);
    std::string setting = std::string(key) + "=" + std::string(value);
    // The mark, if any, stays in front, as the editor that put it there wants.
    std::string result(text.substr(0, text.size() - body.size()));
    const std::size_t start = result.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view whole = lines[i].whole;
        const bool broken = whole.back() == '\n';
        if (i == found.key) {
            // The line keeps its own break, "\r\n" or "\n".
            const std::size_t content_end = whole.find_last_not_of("\r\n") + 1;
            result += setting;
            result += broken ? whole.substr(content_end) : "\n";
            continue;
        }
        result += whole;
        if (i == found.heading && found.key == std::string_view::npos) {
            if (!broken) result += '\n';
            result += setting + "\n";
        }
    }
    if (found.heading == std::string_view::npos) {
        if (result.size() > start && result.back() != '\n') result += '\n';
        result += "[" + std::string(section) + "]\n" + setting + "\n";
    }
    return result;
}

}  // namespace cirrovane::desktop
