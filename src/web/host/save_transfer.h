#pragma once

#include <cstddef>
#include <string_view>

namespace cirrovane::web {

// Moving a save between the browser and the player's files.

// The browser downloads `bytes` as a file named `name`.
void download_file(const char* name, std::string_view bytes);

// The browser asks the player for a file; once picked, at most `most` + 1 of
// its bytes are read (so that a file too large is seen to be, without reading
// megabytes) and handed to the game's cirrovane_file_picked.
void pick_file(std::size_t most);

}  // namespace cirrovane::web
