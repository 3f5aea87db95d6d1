#include "files/program_folder.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "files/own_links.h"

namespace cirrovane::desktop {

namespace {

std::string program_path(const char* argv0) {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof path)
        return {path, static_cast<std::size_t>(length)};
    // Without /proc, a program started by a path can still be found by it.
    if (argv0 != nullptr && std::strchr(argv0, '/') != nullptr &&
        ::realpath(argv0, path) != nullptr)
        return path;
    return {};
}

}  // namespace

std::string installed_data_folder(const char* argv0) {
    const std::string program = program_path(argv0);
    if (program.empty()) return {};
    const std::string folder = folder_of(program) + "/" + CIRROVANE_DATA_FROM_BIN;
    // The canonical form reads better in a message; a folder that does not
    // exist keeps its plain form.
    char canonical[PATH_MAX];
    return ::realpath(folder.c_str(), canonical) != nullptr ? std::string(canonical) : folder;
}

}  // namespace cirrovane::desktop
