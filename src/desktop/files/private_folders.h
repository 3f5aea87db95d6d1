#pragma once

#include <string>

namespace cirrovane::desktop {

// Like mkdir -p on an absolute byte path, but every folder it makes is the
// player's alone (mode 0700); folders already there are kept as they are.
// Returns what went wrong, as "path: reason", or nothing.
std::string make_private_folders(const std::string& folder);

}  // namespace cirrovane::desktop
