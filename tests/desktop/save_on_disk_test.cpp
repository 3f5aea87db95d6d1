// The save file on the disk, through the same calls the game makes: what a
// full disk, a planted link, a folder name in another encoding and a save
// killed halfway leave behind. Tests that need file modes or another user run
// their player as the unprivileged user "nobody" when started as root.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "files/atomic_file.h"
#include "files/bounded_read.h"

namespace cirrovane::desktop {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "3\r\n250\r\n";
const std::string kNew = "4\r\n300\r\n45\r\n";
// "セーブ" in Shift-JIS, as an archive made on another system leaves a folder
// name: not UTF-8, so any decoding of it loses bytes.
const std::string kShiftJisFolder = "\x83\x5a\x81\x5b\x83\x75";

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void put(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool is_link(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

struct Nobody {
    uid_t uid;
    gid_t gid;
};

Nobody nobody() {
    const passwd* pw = ::getpwnam("nobody");
    return pw == nullptr ? Nobody{65534, 65534} : Nobody{pw->pw_uid, pw->pw_gid};
}

// Runs `player` in a child process as "nobody" and returns its exit code;
// gtest's assertions stay in the parent.
int as_nobody(const std::function<int()>& player) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const Nobody n = nobody();
        if (::setgroups(0, nullptr) != 0 || ::setgid(n.gid) != 0 || ::setuid(n.uid) != 0)
            ::_exit(99);
        ::_exit(player());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Each test plays in a folder of its own, which is the current folder.
class SaveOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/cirrovane-save-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder_ = name;
        ASSERT_EQ(::chmod(name, 0755), 0);
        previous_ = fs::current_path();
        fs::current_path(folder_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
    fs::path previous_;
};

TEST_F(SaveOnDisk, ReplacesTheWholeFileAndKeepsItsPermissions) {
    EXPECT_EQ(replace_file("spdata.txt", kNew), FileProblem::None);
    EXPECT_EQ(slurp("spdata.txt"), kNew);
    ASSERT_EQ(::chmod("spdata.txt", 0600), 0);
    EXPECT_EQ(replace_file("spdata.txt", kOld), FileProblem::None);
    EXPECT_EQ(slurp("spdata.txt"), kOld) << "the longer old text leaves nothing behind";
    EXPECT_EQ(read_file("spdata.txt", 100).bytes, kOld);
    EXPECT_EQ(names_in("."), std::vector<std::string>{"spdata.txt"});
}

// The new file keeps the old one's permissions, but never fewer than the
// player's own reading and writing: a save the next load cannot read is no
// save.
TEST_F(SaveOnDisk, ANewSaveKeepsTheOldModeAndThePlayersReadAndWrite) {
    const struct {
        mode_t old_mode, new_mode;
    } cases[] = {{0600, 0600}, {0640, 0640}, {0000, 0600}, {0444, 0644}, {0200, 0600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::oct << c.old_mode);
        put("spdata.txt", kOld);
        ASSERT_EQ(::chmod("spdata.txt", c.old_mode), 0);
        EXPECT_EQ(replace_file("spdata.txt", kNew), FileProblem::None);
        struct stat st {};
        ASSERT_EQ(::stat("spdata.txt", &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.new_mode);
        ASSERT_EQ(::unlink("spdata.txt"), 0);
    }
}

// A file may grow only so far (ulimit -f): the first write fails outright, or
// a short write comes first and the next one fails. SIGXFSZ is ignored, as a
// shell may leave it, so the failure comes back as EFBIG.
TEST_F(SaveOnDisk, AFileSizeLimitKeepsTheOldSave) {
    put("spdata.txt", kOld);
    for (const rlim_t limit : {rlim_t{0}, rlim_t{5}}) {
        SCOPED_TRACE(limit);
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before;
        limited.rlim_cur = limit;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        const FileProblem error = replace_file("spdata.txt", kNew);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
        std::signal(SIGXFSZ, previous_handler);

        EXPECT_EQ(error, FileProblem::WriteFailed);
        EXPECT_EQ(slurp("spdata.txt"), kOld);
        EXPECT_EQ(names_in("."), std::vector<std::string>{"spdata.txt"});
    }
}

// A real full disk: an 8 KiB tmpfs filled up, mounted in a mount namespace of
// a child's own so that it goes away with the child. Where the test may not
// mount (not root, or a container that forbids it), the size limit above
// stands in for it.
TEST_F(SaveOnDisk, AFullDiskKeepsTheOldSave) {
    enum Outcome { kKept = 0, kCannotMount = 77, kNotRefused, kOldChanged, kLeftovers };
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("cirrovane-full", folder().c_str(), "tmpfs", 0, "size=8k") != 0)
            ::_exit(kCannotMount);
        const std::string save = folder() + "/spdata.txt";
        put(save, kOld);
        const int filler = ::open((folder() + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string page(4096, 'x');
        while (::write(filler, page.data(), page.size()) > 0) {
        }
        ::close(filler);
        if (replace_file(save, std::string(3000, '7')) != FileProblem::WriteFailed)
            ::_exit(kNotRefused);
        if (slurp(save) != kOld) ::_exit(kOldChanged);
        if (names_in(folder()) != std::vector<std::string>{"filler", "spdata.txt"})
            ::_exit(kLeftovers);
        ::_exit(kKept);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotMount) GTEST_SKIP() << "no tmpfs may be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), kKept)
        << "1: the save did not fail, 2: the old save changed, 3: files were left behind";
}

TEST_F(SaveOnDisk, AFolderNameThatIsNotUtf8SavesAndLoads) {
    ASSERT_EQ(::mkdir(kShiftJisFolder.c_str(), 0755), 0);
    const std::string absolute = folder() + "/" + kShiftJisFolder + "/spdata.txt";
    EXPECT_EQ(replace_file(absolute, kOld), FileProblem::None);
    EXPECT_EQ(read_file(absolute, 100).bytes, kOld);

    fs::current_path(kShiftJisFolder);
    EXPECT_EQ(replace_file("spdata.txt", kNew), FileProblem::None);
    EXPECT_EQ(read_file("spdata.txt", 100).bytes, kNew);
    EXPECT_EQ(names_in("."), std::vector<std::string>{"spdata.txt"});
}

// A player who keeps the save elsewhere, say in a synced folder, links to it.
// The file the links lead to is replaced in its own folder; each link stays a
// link. The last link's target has a Shift-JIS name, which must survive too.
TEST_F(SaveOnDisk, ThePlayersOwnLinksAreFollowed) {
    ASSERT_EQ(::mkdir("synced", 0755), 0);
    ASSERT_EQ(::mkdir(("synced/" + kShiftJisFolder).c_str(), 0755), 0);
    const std::string real = "synced/" + kShiftJisFolder + "/save.txt";
    put(real, kOld);
    ASSERT_EQ(::symlink((folder() + "/synced/link.txt").c_str(), "spdata.txt"), 0);
    ASSERT_EQ(::symlink((kShiftJisFolder + "/save.txt").c_str(), "synced/link.txt"), 0);

    EXPECT_EQ(read_file("spdata.txt", 100).bytes, kOld);
    EXPECT_EQ(replace_file("spdata.txt", kNew), FileProblem::None);
    EXPECT_EQ(slurp(real), kNew);
    EXPECT_TRUE(is_link("spdata.txt"));
    EXPECT_TRUE(is_link("synced/link.txt"));
    EXPECT_EQ(names_in("synced/" + kShiftJisFolder), std::vector<std::string>{"save.txt"});

    // A link to a save not made yet makes it there.
    ASSERT_EQ(::symlink("synced/later.txt", "later.txt"), 0);
    EXPECT_EQ(read_file("later.txt", 100).problem, FileProblem::NotFound);
    EXPECT_EQ(replace_file("later.txt", kNew), FileProblem::None);
    EXPECT_EQ(slurp("synced/later.txt"), kNew);
    EXPECT_TRUE(is_link("later.txt"));
}

// Another user plants spdata.txt as a link in a shared sticky folder, aimed at
// a file of the player's. Neither saving nor loading goes through it. Root
// plants the link and "nobody" plays; then root plays with a link of nobody's.
TEST_F(SaveOnDisk, AnotherUsersLinkIsNeitherFollowedNorWrittenThrough) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a link that another user owns";
    const Nobody n = nobody();
    ASSERT_EQ(::mkdir("shared", 01777), 0);
    ASSERT_EQ(::chmod("shared", 01777), 0);
    ASSERT_EQ(::mkdir("home", 0755), 0);
    ASSERT_EQ(::chown("home", n.uid, n.gid), 0);
    put("home/diary.txt", kOld);
    ASSERT_EQ(::chown("home/diary.txt", n.uid, n.gid), 0);
    ASSERT_EQ(::symlink((folder() + "/home/diary.txt").c_str(), "shared/spdata.txt"), 0);

    const auto try_link = [] {
        const FileProblem saved = replace_file("shared/spdata.txt", kNew);
        const FileProblem loaded = read_file("shared/spdata.txt", 100).problem;
        return static_cast<int>(saved) * 16 + static_cast<int>(loaded);
    };
    const int refused = static_cast<int>(FileProblem::ForeignLink) * 17;
    EXPECT_EQ(as_nobody(try_link), refused) << "nobody followed root's link";
    ASSERT_EQ(::lchown("shared/spdata.txt", n.uid, n.gid), 0);
    EXPECT_EQ(try_link(), refused) << "root followed nobody's link";

    EXPECT_EQ(slurp("home/diary.txt"), kOld);
    EXPECT_TRUE(is_link("shared/spdata.txt"));
    EXPECT_EQ(names_in("shared"), std::vector<std::string>{"spdata.txt"});
    EXPECT_EQ(names_in("home"), std::vector<std::string>{"diary.txt"});
}

// A save killed between creating its temporary file and renaming it leaves
// the file behind. The next save removes it, and only it: nothing else that
// merely looks alike, nothing of another user's, and not the file of a save
// still being written (it holds a lock on it).
TEST_F(SaveOnDisk, TheNextSaveRemovesAStrayTemporaryFileAndNothingElse) {
    put("spdata.txt", kOld);
    const std::string stray = ".spdata.txt.saving-Ab3dE9";
    put(stray, kNew);
    const std::vector<std::string> kept = {
        ".spdata.txt.saving-Ab3dE",  ".spdata.txt.saving-Ab3dE9x", ".spdata.txt.saving-Ab3d-9",
        ".other.txt.saving-Ab3dE9",  "spdata.txt.Ab3dE9",          "spdata.txt.backup",
        ".spdata.txt.saving-Lock3d",
    };
    for (const std::string& name : kept)
        put(name, "keep");
    ASSERT_EQ(::mkdir(".spdata.txt.saving-folder", 0755), 0);
    ASSERT_EQ(::mkfifo(".spdata.txt.saving-a0pipe", 0644), 0);
    ASSERT_EQ(::symlink("spdata.txt.backup", ".spdata.txt.saving-a0link"), 0);
    const int writing = ::open(".spdata.txt.saving-Lock3d", O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {".spdata.txt.saving-folder", ".spdata.txt.saving-a0pipe",
                                     ".spdata.txt.saving-a0link", "spdata.txt"});
    if (::geteuid() == 0) {
        put(".spdata.txt.saving-Others", "theirs");
        ASSERT_EQ(::chown(".spdata.txt.saving-Others", nobody().uid, nobody().gid), 0);
        expected.push_back(".spdata.txt.saving-Others");
    }
    std::sort(expected.begin(), expected.end());

    EXPECT_EQ(replace_file("spdata.txt", kNew), FileProblem::None);
    ::close(writing);
    EXPECT_EQ(slurp("spdata.txt"), kNew);
    EXPECT_EQ(names_in("."), expected);
    for (const std::string& name : kept)
        EXPECT_EQ(slurp(name), "keep") << name;
}

// Two games save into one folder at once, each many times. Neither's clean-up
// may remove the other's file while it is being written: every save lands,
// the file is always one of their whole saves, and nothing else is left.
TEST_F(SaveOnDisk, TwoGamesSavingAtOnceNeverBreakEachOthersSaves) {
    constexpr int kSaves = 400;
    // Each save is whole only if its length and its filling agree with the
    // game and the number on its first line.
    const auto save_of = [](char game, int n) {
        return std::string(1, game) + std::to_string(n) + "\r\n" +
               std::string(static_cast<std::size_t>(50 + n % 97), game);
    };
    const auto is_whole = [&save_of](const std::string& bytes) {
        if (bytes.size() < 2 || (bytes[0] != 'A' && bytes[0] != 'B')) return false;
        const int n = std::atoi(bytes.c_str() + 1);
        return bytes == save_of(bytes[0], n);
    };
    put("spdata.txt", save_of('A', 0));
    pid_t games[2];
    for (int g = 0; g < 2; ++g) {
        games[g] = ::fork();
        if (games[g] == 0) {
            int failed = 0;
            for (int n = 1; n <= kSaves; ++n)
                if (replace_file("spdata.txt", save_of(g == 0 ? 'A' : 'B', n)) != FileProblem::None)
                    ++failed;
            ::_exit(std::min(failed, 100));
        }
    }
    // Looked at while they save, and once more after.
    int torn = 0;
    int status[2] = {-1, -1};
    for (bool saving = true; saving;) {
        saving = false;
        for (int g = 0; g < 2; ++g) {
            if (status[g] == -1 && ::waitpid(games[g], &status[g], WNOHANG) == 0) {
                status[g] = -1;
                saving = true;
            }
        }
        if (!is_whole(slurp("spdata.txt"))) ++torn;
    }
    for (int g = 0; g < 2; ++g) {
        ASSERT_TRUE(WIFEXITED(status[g])) << g;
        EXPECT_EQ(WEXITSTATUS(status[g]), 0) << "saves of game " << g << " failed";
    }
    EXPECT_EQ(torn, 0) << "times spdata.txt was not one whole save";
    EXPECT_EQ(names_in("."), std::vector<std::string>{"spdata.txt"});
}

}  // namespace
}  // namespace cirrovane::desktop
