/*
 * Builds the settings file's path from the environment and guards its folder. The constructor
 * follows the folder's path, opens it as a directory and keeps the descriptor only when the
 * effective user owns it. read and write then work by name relative to that descriptor, so the
 * folder is judged once. When the folder was missing, write makes it privately and judges it again
 * before replacing the file.
 */
#include "files/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/atomic_file.h"
#include "files/bounded_read.h"
#include "files/own_links.h"
#include "files/private_folders.h"

namespace cirrovane::desktop {

namespace {

bool is_absolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string settings_file(const char* xdg_config_home, const char* home) {
    if (is_absolute(xdg_config_home))
        return std::string(xdg_config_home) + "/cirrovane/cirrovane.conf";
    if (is_absolute(home)) return std::string(home) + "/.config/cirrovane/cirrovane.conf";
    return {};
}

SettingsFolder::SettingsFolder(const std::string& file)
    : path_(folder_of(file)), name_(file.substr(file.rfind('/') + 1)) {
    open();
}

SettingsFolder::~SettingsFolder() {
    if (fd_ >= 0) ::close(fd_);
}

void SettingsFolder::open() {
    using Outcome = OwnPath::Outcome;
    // Missing leaves unusable_ at NotFound, the one case in which write may create the folder.
    const OwnPath at = follow_own_links(path_);
    switch (at.outcome) {
        case Outcome::Missing:
            unusable_ = FileProblem::NotFound;
            return;
        case Outcome::Foreign:
            refused_ = "is a link that belongs to another user";
            unusable_ = FileProblem::Unreadable;
            return;
        case Outcome::Failed:
            unusable_ = FileProblem::Unreadable;
            return;
        case Outcome::Found:
            break;
    }
    // Opened without following a last link, so that what was judged above is
    // what is used, even if the name is swapped in between. Anything but a
    // folder there holds no settings, as the game has always taken it.
    const int fd = ::open(at.path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        unusable_ =
            errno == ENOENT || errno == ENOTDIR ? FileProblem::NotFound : FileProblem::Unreadable;
        return;
    }
    struct stat st {};
    const bool seen = ::fstat(fd, &st) == 0;
    // Compared with the effective uid, so a folder of another user is refused even when root runs
    // the game.
    if (seen && st.st_uid == ::geteuid()) {
        fd_ = fd;
        return;
    }
    if (seen) refused_ = "belongs to another user";
    unusable_ = FileProblem::Unreadable;
    ::close(fd);
}

SaveFileText SettingsFolder::read() const {
    if (fd_ < 0) return {unusable_, {}};
    return read_file(name_, kMostSettingsBytes, fd_);
}

FileProblem SettingsFolder::write(std::string_view text) {
    // Only a folder that was simply absent is made; a refused or unreadable one is left alone.
    if (fd_ < 0 && refused_.empty() && unusable_ == FileProblem::NotFound) {
        if (!make_private_folders(path_).empty()) return FileProblem::WriteFailed;
        // Reopened so that the new folder passes the same ownership test before anything is
        // written into it.
        open();
    }
    if (fd_ < 0) return FileProblem::WriteFailed;
    const OwnPath at = look_at(name_, fd_);
    if (at.outcome == OwnPath::Outcome::Found && !S_ISREG(at.stat.st_mode))
        return FileProblem::NotAFile;
    return replace_file(name_, text, Links::Refuse, fd_);
}

}  // namespace cirrovane::desktop
