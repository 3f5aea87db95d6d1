#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cirrovane::desktop {

// The settings file's text, in the INI form the game has always written:
//
//   [window]
//   zoom=2
//
// Only what the game needs of it: one key's value, and the text with one key
// set. Lines may end in "\r\n", and the text may start with a UTF-8 byte
// order mark; every other line, section, key and comment is kept as it
// stands, the mark too.

// The value of `key` in `section`, without the spaces around it; nothing when
// either is missing. Where a key is given twice, the first counts.
std::optional<std::string> ini_value(std::string_view text, std::string_view section,
                                     std::string_view key);

// `text` with `key` in `section` set to `value`: the key's line replaced, or
// the key added under the section's heading, or the section added at the end.
std::string with_ini_value(std::string_view text, std::string_view section, std::string_view key,
                           std::string_view value);

}  // namespace cirrovane::desktop
