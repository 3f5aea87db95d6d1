/*
 * Resolves a path by following symbolic links for as long as the effective user owns each one,
 * stopping at another user's link. look_at examines a name without following it. follow_own_links
 * calls look_at repeatedly and rebuilds the path from each link's target, using folder_of for
 * relative targets.
 */
#include "files/own_links.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

namespace cirrovane::desktop {

namespace {

// The kernel gives up after as many.
constexpr int kMaxLinks = 40;

}  // namespace

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "save.ini" gives ".", "/save.ini" gives "/", and "a/b/save.ini" gives "a/b".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

OwnPath look_at(std::string path, int from) {
    using Outcome = OwnPath::Outcome;
    OwnPath at{Outcome::Found, std::move(path), {}};
    // ENOTDIR counts as missing: a path part that is no folder means nothing is there.
    if (::fstatat(from, at.path.c_str(), &at.stat, AT_SYMLINK_NOFOLLOW) != 0)
        at.outcome = errno == ENOENT || errno == ENOTDIR ? Outcome::Missing : Outcome::Failed;
    return at;
}

OwnPath follow_own_links(std::string path, int from) {
    using Outcome = OwnPath::Outcome;
    // Up to kMaxLinks links are followed; the next lookup still finding a link ends the loop.
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        OwnPath at = look_at(path, from);
        if (at.outcome != Outcome::Found || !S_ISLNK(at.stat.st_mode)) return at;
        if (at.stat.st_uid != ::geteuid()) {
            at.outcome = Outcome::Foreign;
            return at;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlinkat(from, path.c_str(), target, sizeof target);
        // readlinkat adds no terminating null, and a result filling the whole buffer may have been
        // cut short, so it is refused.
        if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) {
            at.outcome = Outcome::Failed;
            return at;
        }
        // A relative target is relative to the link's own folder; the bytes
        // are joined as they are, never decoded.
        std::string next(target, static_cast<std::size_t>(length));
        if (next.front() == '/') {
            path = std::move(next);
        } else {
            // A link "saves/game" whose target is "../sync/game" becomes "saves/../sync/game".
            std::string joined = folder_of(path);
            joined += '/';
            joined += next;
            path = std::move(joined);
        }
    }
    return {Outcome::Failed, path, {}};
}

}  // namespace cirrovane::desktop
