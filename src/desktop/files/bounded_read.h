#pragma once

#include <fcntl.h>

#include <cstddef>
#include <string>

#include "session/host.h"

namespace cirrovane::desktop {

// Reads a whole plain file at a byte path, at most max_bytes of it: a larger
// file gives TooLarge after reading one byte more, never the whole of it. The
// player's own links are followed; another user's link gives ForeignLink. A
// folder, a pipe or a device gives NotAFile, and nothing blocks on it. A
// relative path is taken from the open folder `from`, as openat takes it.
SaveFileText read_file(const std::string& path, std::size_t max_bytes, int from = AT_FDCWD);

}  // namespace cirrovane::desktop
