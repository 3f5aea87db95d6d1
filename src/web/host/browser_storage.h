#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cirrovane::web {

// The browser's local storage for this site, kept byte for byte: each byte
// is stored as the character of its value, so that a save is the same bytes
// when it comes back, whatever they are.
enum class StorageRead { Found, Missing, Refused };

struct StoredBytes {
    StorageRead result = StorageRead::Missing;
    std::string bytes;
};

StoredBytes read_stored(const char* key);
// False when the browser refuses, or has no room: what was there stays.
bool store(const char* key, std::string_view bytes);

}  // namespace cirrovane::web
