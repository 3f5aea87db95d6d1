/*
 * Thin bridges to the page's script that narrow sizes to int; the picked file comes back through
 * cirrovane_file_picked.
 */
#include "host/save_transfer.h"

// The browser's side, in save_transfer.js.
extern "C" {
void download_bytes(const char* name, const char* bytes, int length);
void open_file_picker(int most);
}

namespace cirrovane::web {

void download_file(const char* name, std::string_view bytes) {
    download_bytes(name, bytes.data(), static_cast<int>(bytes.size()));
}

void pick_file(std::size_t most) { open_file_picker(static_cast<int>(most)); }

}  // namespace cirrovane::web
