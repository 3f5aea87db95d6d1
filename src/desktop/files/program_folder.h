#pragma once

#include <string>

namespace cirrovane::desktop {

// Where an installed game keeps its pictures: the data folder beside the
// running program's bin folder, as a byte path. The program is found through
// /proc/self/exe, else through argv0 when that names a path; the bytes are
// kept as the system gives them, since a folder name that is not UTF-8 would
// not survive a round trip through a QString. Empty when neither tells.
std::string installed_data_folder(const char* argv0 = nullptr);

}  // namespace cirrovane::desktop
