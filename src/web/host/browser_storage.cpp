/*
 * Wraps the page script's local-storage calls for the game. Sizes are narrowed to the int the
 * script takes, and read_item's negative codes are turned into a StorageRead. Any buffer the
 * script hands back is copied into a std::string and then freed.
 */
#include "host/browser_storage.h"

#include <climits>
#include <cstdlib>

// The storage's side, in browser_storage.js.
extern "C" {
char* read_item(const char* key, int most, int* length);
int has_item(const char* key);
int write_item(const char* key, const char* bytes, int length);
void remove_item(const char* key);
void make_stamp(char* stamp, int room);
}

namespace cirrovane::web {

namespace {

// What read_item says in place of a length.
constexpr int kMissing = -1;
constexpr int kRefused = -2;
constexpr int kTooLarge = -3;
constexpr int kNotBytes = -4;

// Only these four negative codes are named; any other value is taken as a length and counts as
// Found.
StorageRead result_of(int length) {
    switch (length) {
        case kMissing:
            return StorageRead::Missing;
        case kRefused:
            return StorageRead::Refused;
        case kTooLarge:
            return StorageRead::TooLarge;
        case kNotBytes:
            return StorageRead::NotBytes;
        default:
            return StorageRead::Found;
    }
}

}  // namespace

StoredBytes read_stored(const char* key, std::size_t most) {
    // Starts as Missing, so a read whose length the script never sets counts as no value.
    int length = kMissing;
    // A limit past INT_MAX is capped there, since the script takes an int.
    char* bytes = read_item(key, most < INT_MAX ? static_cast<int>(most) : INT_MAX, &length);
    StoredBytes read;
    read.result = result_of(length);
    if (read.result == StorageRead::Found && bytes != nullptr)
        read.bytes.assign(bytes, static_cast<std::size_t>(length));
    // Freed whatever the result; freeing null does nothing.
    std::free(bytes);
    return read;
}

// Only a reply of exactly 1 means stored.
bool is_stored(const char* key) { return has_item(key) == 1; }

bool store(const char* key, std::string_view bytes) {
    return write_item(key, bytes.data(), static_cast<int>(bytes.size())) != 0;
}

void unstore(const char* key) { remove_item(key); }

std::string fresh_stamp() {
    // The room is 16 digits plus the terminator, zero-filled so the string ends even if less is
    // written.
    char stamp[17] = {};
    make_stamp(stamp, sizeof stamp);
    return stamp;
}

}  // namespace cirrovane::web
