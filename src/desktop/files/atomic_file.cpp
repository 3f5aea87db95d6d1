#include "files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "files/own_links.h"

namespace cirrovane::desktop {

namespace {

constexpr std::string_view kInfix = ".saving-";
constexpr std::size_t kSuffixLength = 6;
constexpr std::string_view kSuffixChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// The name only has to be unlikely to be taken: it is created exclusively, and
// a taken one is simply drawn again.
std::string temporary_name(std::string_view target) {
    static std::uint64_t drawn = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::uint64_t x = static_cast<std::uint64_t>(now) ^
                      (static_cast<std::uint64_t>(::getpid()) << 32) ^
                      (++drawn * 0x9e3779b97f4a7c15);
    // splitmix64's finaliser spreads nearby inputs over all the bits.
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    x ^= x >> 31;
    // Appended piece by piece: gcc 12 at -O3 warns falsely (-Wrestrict) about
    // "." + std::string.
    std::string name = ".";
    name += target;
    name += kInfix;
    for (std::size_t i = 0; i < kSuffixLength; ++i) {
        name += kSuffixChars[x % kSuffixChars.size()];
        x /= kSuffixChars.size();
    }
    return name;
}

// Removes a temporary file of ours if no save is writing it: a save holds a
// lock on its file until it has renamed it, and a killed one has let go. Anything
// that is not a plain file of the player's is left alone.
void remove_if_abandoned(int folder, const char* name) {
    struct stat seen {};
    if (::fstatat(folder, name, &seen, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISREG(seen.st_mode) || seen.st_uid != ::geteuid()) return;
    const Fd file(
        ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (file.get() < 0 || ::fstat(file.get(), &opened) != 0) return;
    if (opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino) return;
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return;
    ::unlinkat(folder, name, 0);
}

// Clean-up is a courtesy: when the folder cannot be listed the save goes on.
void remove_stray_temporaries(int folder, std::string_view target) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return;
    }
    std::vector<std::string> strays;
    while (const dirent* entry = ::readdir(dir)) {
        if (is_temporary_for(entry->d_name, target)) strays.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : strays)
        remove_if_abandoned(folder, name.c_str());
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // No progress without an error would loop for ever.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The temporary file until it has been renamed: any way out before that
// closes it and removes it. Its lock is held on a second descriptor from just
// after the file is made until after the rename, so that the file can be
// closed, and its errors seen, before the rename, while another save's
// clean-up still keeps away.
class Temporary {
  public:
    Temporary(int folder, std::string name, int fd, int lock)
        : folder_(folder), name_(std::move(name)), fd_(fd), lock_(lock) {}
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlinkat(folder_, name_.c_str(), 0);
        ::close(lock_);
    }
    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    // Closes the file, reporting what close reports: some file systems only
    // tell of a failed write there.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }
    void renamed() { renamed_ = true; }

  private:
    int folder_;
    std::string name_;
    int fd_;
    int lock_;
    bool renamed_ = false;
};

enum class Claim { Ours, Lost, Failed };

// Locks a temporary file just made. Between its making and its lock, another
// save's clean-up may have taken it for a killed save's and removed it, or be
// about to: then it is given up, not removed, and another name is drawn.
// A file system without locks saves as well, unguarded.
Claim claim(int folder, const std::string& name, int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return Claim::Lost;
    struct stat made {};
    struct stat named {};
    if (::fstat(fd, &made) != 0) return Claim::Failed;
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Claim::Lost : Claim::Failed;
    if (named.st_dev != made.st_dev || named.st_ino != made.st_ino) return Claim::Lost;
    return Claim::Ours;
}

// Makes, locks and names a new temporary file for `target`; empty when none
// could be made.
std::optional<Temporary> make_temporary(int folder, std::string_view target, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporary_name(target);
        const int fd = ::openat(folder, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return std::nullopt;
        const Claim claimed = claim(folder, name, fd);
        if (claimed == Claim::Lost) {
            ::close(fd);
            continue;
        }
        const int lock = claimed == Claim::Ours ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
        if (lock < 0) {
            ::close(fd);
            ::unlinkat(folder, name.c_str(), 0);
            return std::nullopt;
        }
        return std::optional<Temporary>(std::in_place, folder, std::move(name), fd, lock);
    }
    return std::nullopt;
}

}  // namespace

bool is_temporary_for(std::string_view name, std::string_view target) {
    const std::size_t prefix = 1 + target.size() + kInfix.size();
    if (name.size() != prefix + kSuffixLength || name.front() != '.') return false;
    if (name.substr(1, target.size()) != target) return false;
    if (name.substr(1 + target.size(), kInfix.size()) != kInfix) return false;
    for (const char c : name.substr(prefix)) {
        if (kSuffixChars.find(c) == std::string_view::npos) return false;
    }
    return true;
}

FileProblem replace_file(const std::string& path, std::string_view bytes, Links links, int from) {
    const OwnPath target =
        links == Links::FollowOwn ? follow_own_links(path, from) : look_at(path, from);
    if (target.outcome == OwnPath::Outcome::Foreign) return FileProblem::ForeignLink;
    if (target.outcome == OwnPath::Outcome::Failed) return FileProblem::WriteFailed;
    const bool has_old = target.outcome == OwnPath::Outcome::Found;
    // A folder or a pipe of that name is no save to replace, nor a link that
    // is not to be followed.
    if (has_old && !S_ISREG(target.stat.st_mode)) return FileProblem::WriteFailed;

    const std::size_t slash = target.path.rfind('/');
    const std::string name =
        slash == std::string::npos ? target.path : target.path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return FileProblem::WriteFailed;
    const Fd folder(
        ::openat(from, folder_of(target.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return FileProblem::WriteFailed;

    remove_stray_temporaries(folder.get(), name);

    // The new file keeps the old one's permissions, so that a save the player
    // made private stays private, but never fewer than the player's own
    // reading and writing: a save the next load cannot read is no save.
    const mode_t mode = has_old ? (target.stat.st_mode & 0777) | 0600 : 0666;
    std::optional<Temporary> file = make_temporary(folder.get(), name, mode);
    if (!file) return FileProblem::WriteFailed;

    if (has_old && ::fchmod(file->fd(), mode) != 0) return FileProblem::WriteFailed;
    if (!write_all(file->fd(), bytes)) return FileProblem::WriteFailed;
    if (::fdatasync(file->fd()) != 0) return FileProblem::WriteFailed;
    if (!file->close()) return FileProblem::WriteFailed;
    if (::renameat(folder.get(), file->name().c_str(), folder.get(), name.c_str()) != 0)
        return FileProblem::WriteFailed;
    file->renamed();
    file.reset();

    // Some file systems cannot sync a folder at all (EINVAL); on those the
    // rename is as safe as they make it.
    if (::fsync(folder.get()) != 0 && errno != EINVAL) return FileProblem::Unconfirmed;
    return FileProblem::None;
}

}  // namespace cirrovane::desktop
