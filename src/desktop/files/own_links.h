#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

namespace cirrovane::desktop {

// Where a path leads when only the player's own symbolic links are followed.
// A player may keep the save in a synced folder through a link; a link that
// someone else planted, as in a shared folder, must not send the player's
// writes to another of the player's files.
struct OwnPath {
    enum class Outcome {
        Found,    // path is no link; stat says what it is
        Missing,  // nothing at path (a dangling link of the player's ends here)
        Foreign,  // a link on the way belongs to another user
        Failed,   // a link could not be read, or there were too many
    };
    Outcome outcome = Outcome::Failed;
    std::string path;  // the last path looked at, bytes as the system gave them
    struct stat stat {};
};

// Follows `path` while it names a link owned by the effective user. Links in
// the folders above the last name are left to the kernel. A relative path,
// and a relative link's target, are taken from the open folder `from`, as
// openat takes them; so is every path this says.
OwnPath follow_own_links(std::string path, int from = AT_FDCWD);

// What is at `path` itself, a link included, as follow_own_links would say
// before its first step: Found (with the link's own stat), Missing or Failed.
OwnPath look_at(std::string path, int from = AT_FDCWD);

// The folder part of a path: "." for a bare name, "/" for a name at the root.
std::string folder_of(const std::string& path);

}  // namespace cirrovane::desktop
