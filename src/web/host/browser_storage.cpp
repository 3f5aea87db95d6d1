#include "host/browser_storage.h"

#include <cstdlib>

// The storage's side, in browser_storage.js.
extern "C" {
char* read_item(const char* key, int* length);
int write_item(const char* key, const char* bytes, int length);
}

namespace cirrovane::web {

StoredBytes read_stored(const char* key) {
    int length = 0;
    char* bytes = read_item(key, &length);
    StoredBytes read;
    if (length == -2) {
        read.result = StorageRead::Refused;
    } else if (length >= 0 && bytes != nullptr) {
        read.result = StorageRead::Found;
        read.bytes.assign(bytes, static_cast<std::size_t>(length));
    }
    std::free(bytes);
    return read;
}

bool store(const char* key, std::string_view bytes) {
    return write_item(key, bytes.data(), static_cast<int>(bytes.size())) != 0;
}

}  // namespace cirrovane::web
