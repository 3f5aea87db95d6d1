#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "savefile/save_file.h"

namespace cirrovane::testing {

// A game some stages in, every line holding a value of its own, so that a
// field written to or read from another line shows.
inline constexpr SaveRecord kSample{{
    7,     // stage
    250,   // durability
    45,    // power
    35,    // speed
    200,   // range
    3,     // guns
    12,    // fuel
    4,     // swallow shells
    0,     // burst shells
    10,    // repair kits
    2,     // boosters
    1234,  // score
    6,     // durability bought
    5,     // power bought
    1,     // speed bought
    8,     // range bought
    9,     // guns bought
}};

// The same game as the file holds it, byte for byte.
inline constexpr std::string_view kSampleText =
    "7\r\n250\r\n45\r\n35\r\n200\r\n3\r\n12\r\n4\r\n0\r\n10\r\n2\r\n1234\r\n"
    "6\r\n5\r\n1\r\n8\r\n9\r\n";

// The sample file's lines, without their line ends.
inline std::vector<std::string> sample_lines() {
    std::vector<std::string> lines;
    std::string_view text = kSampleText;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

inline std::string join(const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// The sample file with line n (1 to 17) replaced.
inline std::string sample_with(int n, const std::string& text) {
    std::vector<std::string> lines = sample_lines();
    lines[static_cast<std::size_t>(n - 1)] = text;
    return join(lines, "\r\n");
}

}  // namespace cirrovane::testing
