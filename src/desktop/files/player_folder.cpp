#include "files/player_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/own_links.h"
#include "files/private_folders.h"

namespace cirrovane::desktop {

namespace {

bool is_absolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string failure(const std::string& path, int error) {
    return path + ": " + std::strerror(error);
}

// Makes the open folder the current one if it is the player's own.
std::string enter(int folder, const std::string& path) {
    struct stat st {};
    if (::fstat(folder, &st) != 0) return failure(path, errno);
    if (st.st_uid != ::geteuid()) return path + ": a folder that belongs to another user";
    if (::fchdir(folder) != 0) return failure(path, errno);
    return {};
}

}  // namespace

std::string player_folder(const char* xdg_data_home, const char* home) {
    if (is_absolute(xdg_data_home)) return std::string(xdg_data_home) + "/cirrovane";
    if (is_absolute(home)) return std::string(home) + "/.local/share/cirrovane";
    return {};
}

std::string enter_player_folder(const std::string& folder) {
    if (folder.empty() || folder.front() != '/')
        return "neither XDG_DATA_HOME nor HOME names an absolute folder";
    if (std::string problem = make_private_folders(folder); !problem.empty()) return problem;

    const OwnPath at = follow_own_links(folder);
    if (at.outcome == OwnPath::Outcome::Foreign)
        return at.path + ": a link that belongs to another user";
    // Opened without following a last link, so that what was checked above
    // is what is entered, even if the name is swapped in between.
    const int entered = ::open(at.path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (entered < 0) return failure(at.path, errno);
    std::string problem = enter(entered, at.path);
    ::close(entered);
    return problem;
}

std::string current_folder() {
    std::string buffer(256, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

}  // namespace cirrovane::desktop
