/*
 * Reads a whole plain file under a size cap, going through the player's own links only. The name
 * is resolved first by follow_own_links, whose outcome maps to a FileProblem; the resolved path is
 * then opened without following a last link and checked again with fstat. Only after both checks
 * does reading start.
 */
#include "files/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/own_links.h"

namespace cirrovane::desktop {

SaveFileText read_file(const std::string& path, std::size_t max_bytes, int from) {
    using Outcome = OwnPath::Outcome;
    const OwnPath target = follow_own_links(path, from);
    switch (target.outcome) {
        case Outcome::Missing:
            return {FileProblem::NotFound, {}};
        case Outcome::Foreign:
            return {FileProblem::ForeignLink, {}};
        case Outcome::Failed:
            return {FileProblem::Unreadable, {}};
        case Outcome::Found:
            break;
    }
    if (!S_ISREG(target.stat.st_mode)) return {FileProblem::NotAFile, {}};

    // The file was looked at by name; what is opened is checked again, and a
    // link put in its place meanwhile is not followed.
    const int fd = ::openat(from, target.path.c_str(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {errno == ENOENT ? FileProblem::NotFound : FileProblem::Unreadable, {}};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) return {FileProblem::Unreadable, {}};
    if (!S_ISREG(opened.st_mode)) return {FileProblem::NotAFile, {}};

    std::string text;
    // One byte past the cap is enough to tell a larger file apart: with max_bytes 10 and a 50-byte
    // file, the loop stops at 11 bytes and TooLarge follows.
    const std::size_t limit = max_bytes + 1;
    char buffer[4096];
    while (text.size() < limit) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - text.size()));
        // A read cut short by a signal is tried again rather than taken for a failure.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {FileProblem::Unreadable, {}};
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    if (text.size() > max_bytes) return {FileProblem::TooLarge, {}};
    return {FileProblem::None, std::move(text)};
}

}  // namespace cirrovane::desktop
