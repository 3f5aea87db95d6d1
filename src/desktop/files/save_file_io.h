#pragma once

#include <cstddef>
#include <string_view>

#include "session/host.h"

namespace cirrovane::desktop {

// The game's save file, in the current folder, on the disk: read whole up to
// `most` bytes, or replaced whole in one step. Both go through the byte-path
// file code, which never follows another user's link.
SaveFileText read_save_file(std::size_t most);
FileProblem write_save_file(std::string_view bytes);

}  // namespace cirrovane::desktop
