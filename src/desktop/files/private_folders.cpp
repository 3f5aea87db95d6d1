/*
 * Makes each prefix of the path ending before a slash, then the whole path, with mode 0700, and
 * keeps any that is already there.
 */
#include "files/private_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace cirrovane::desktop {

std::string make_private_folders(const std::string& folder) {
    // The search starts at 1 to skip the root's slash; npos makes the last part the whole path.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return part + ": " + std::strerror(errno);
        if (slash == std::string::npos) return {};
    }
}

}  // namespace cirrovane::desktop
