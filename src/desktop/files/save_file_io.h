#pragma once

#include <cstddef>
#include <string_view>

#include "session/host.h"

namespace cirrovane::desktop {

// The save file on disk, by a name relative to the current folder.

// Reads at most `most` bytes; a longer file is TooLarge, and a folder or a
// pipe of that name is NotAFile.
SaveFileText read_save_file(std::string_view name, std::size_t most);

// Replaces the file whole in one step, or leaves the old one as it was.
FileProblem write_save_file(std::string_view name, std::string_view bytes);

}  // namespace cirrovane::desktop
