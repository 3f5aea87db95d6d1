#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cirrovane::web {

// The browser's local storage for this site, kept byte for byte: each byte
// is stored as the character of its value, so that a save is the same bytes
// when it comes back, whatever they are. What comes back is checked as a
// file is read: a value that is not bytes, or longer than asked for, is
// refused without being copied.
enum class StorageRead { Found, Missing, Refused, TooLarge, NotBytes };

struct StoredBytes {
    StorageRead result = StorageRead::Missing;
    std::string bytes;
};

// At most `most` bytes: a longer value is TooLarge.
StoredBytes read_stored(const char* key, std::size_t most);
// Whether anything is stored under `key`, without reading it into the game.
bool is_stored(const char* key);
// False when the browser refuses, or has no room: what was there stays.
bool store(const char* key, std::string_view bytes);
void unstore(const char* key);

// A stamp no other save is likely ever to have had: 16 hexadecimal digits
// from the browser's random source.
std::string fresh_stamp();

}  // namespace cirrovane::web
