// The settings file on the disk and its text, with no Qt: where it is, what is
// read from it and how it is replaced, with the calls the game makes.
#include "files/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "files/ini_text.h"

namespace cirrovane::desktop {
namespace {

namespace fs = std::filesystem;

TEST(SettingsFile, ComesFromXdgConfigHomeElseHomeElseNowhere) {
    const struct {
        const char* xdg_config_home;
        const char* home;
        std::string file;
    } cases[] = {
        {"/config", "/home/p", "/config/cirrovane/cirrovane.conf"},
        {nullptr, "/home/p", "/home/p/.config/cirrovane/cirrovane.conf"},
        {"", "/home/p", "/home/p/.config/cirrovane/cirrovane.conf"},
        {"relative", "/home/p", "/home/p/.config/cirrovane/cirrovane.conf"},
        // Never "/.config/...": with neither, nothing is read or remembered.
        {nullptr, nullptr, ""},
        {"", "", ""},
        {"relative", "relative", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings_file(c.xdg_config_home, c.home), c.file)
            << (c.xdg_config_home ? c.xdg_config_home : "(unset)") << ", "
            << (c.home ? c.home : "(unset)");
    }
}

TEST(IniText, ReadsTheOneKeyOfItsSection) {
    const struct {
        const char* text;
        std::optional<std::string> zoom;
    } cases[] = {
        {"[window]\nzoom=2\n", "2"},
        {"[window]\nzoom=3", "3"},
        {"[window]\r\nzoom=4\r\n", "4"},
        {"[General]\nzoom=1\n\n[window]\nwidth=9\nzoom = 2 \n", "2"},
        {"[window]\nzoom=2\nzoom=3\n", "2"},
        {"[window]\nzoom=\n", ""},
        {"[window]\nzoom\n", std::nullopt},
        {"[other]\nzoom=2\n", std::nullopt},
        {"zoom=2\n", std::nullopt},
        {"[window]\nzoomed=2\n", std::nullopt},
        {"", std::nullopt},
        // An editor may save the file with a byte order mark in front.
        {"\xEF\xBB\xBF[window]\nzoom=2\n", "2"},
        {"\xEF\xBB\xBF[window]\r\nzoom=3\r\n", "3"},
        {"\xEF\xBB\xBFzoom=2\n", std::nullopt},
        {"\xEF\xBB\xBF", std::nullopt},
        // Only at the very start is it a mark.
        {"[other]\n\xEF\xBB\xBF[window]\nzoom=2\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini_value(c.text, "window", "zoom"), c.zoom) << c.text;
}

TEST(IniText, SetsTheKeyAndKeepsEverythingElse) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "[window]\nzoom=3\n"},
        {"[window]\nzoom=2\n", "[window]\nzoom=3\n"},
        {"[window]\r\nzoom=2\r\n", "[window]\r\nzoom=3\r\n"},
        {"[window]\nzoom=2", "[window]\nzoom=3\n"},
        {"[window]", "[window]\nzoom=3\n"},
        {"; mine\n[General]\na=1\n\n[window]\nwidth=9\n",
         "; mine\n[General]\na=1\n\n[window]\nzoom=3\nwidth=9\n"},
        {"[other]\nzoom=2", "[other]\nzoom=2\n[window]\nzoom=3\n"},
        // A byte order mark stays where it is, in front of everything.
        {"\xEF\xBB\xBF[window]\nzoom=2\n", "\xEF\xBB\xBF[window]\nzoom=3\n"},
        {"\xEF\xBB\xBF[window]\r\n", "\xEF\xBB\xBF[window]\r\nzoom=3\n"},
        {"\xEF\xBB\xBF", "\xEF\xBB\xBF[window]\nzoom=3\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(with_ini_value(c.before, "window", "zoom", "3"), c.after) << c.before;
}

// Each test has a settings folder of its own.
class SettingsOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/cirrovane-config-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        root_ = name;
        file_ = root_ + "/cirrovane/cirrovane.conf";
    }
    void TearDown() override { fs::remove_all(root_); }

    const std::string& root() const { return root_; }
    const std::string& file() const { return file_; }
    void make_folder() const { ASSERT_EQ(::mkdir((root_ + "/cirrovane").c_str(), 0755), 0); }

    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

  private:
    std::string root_;
    std::string file_;
};

TEST_F(SettingsOnDisk, IsWrittenInAPrivateFolderAndReadBack) {
    EXPECT_EQ(SettingsFolder(file()).read().problem, FileProblem::NotFound);
    EXPECT_EQ(SettingsFolder(file()).write("[window]\nzoom=2\n"), FileProblem::None);
    EXPECT_EQ(SettingsFolder(file()).read().bytes, "[window]\nzoom=2\n");
    struct stat st {};
    ASSERT_EQ(::stat((root() + "/cirrovane").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(SettingsFolder(file()).write("[window]\nzoom=3\n"), FileProblem::None);
    EXPECT_EQ(slurp(file()), "[window]\nzoom=3\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(root() + "/cirrovane"), {}), 1);
}

// A file far larger than any settings is refused from its first bytes: a
// sparse gigabyte costs nothing to make, and would cost seconds to read.
TEST_F(SettingsOnDisk, ALargeFileIsRefusedUnread) {
    make_folder();
    const std::string big =
        std::string("[window]\nzoom=2\n") + std::string(kMostSettingsBytes, '#');
    for (const off_t size : {off_t{kMostSettingsBytes + 1}, off_t{1} << 30}) {
        SCOPED_TRACE(size);
        std::ofstream(file(), std::ios::binary) << big;
        ASSERT_EQ(::truncate(file().c_str(), size), 0);
        EXPECT_EQ(SettingsFolder(file()).read().problem, FileProblem::TooLarge);
    }
}

// A player stops a program remembering by linking its settings to /dev/null;
// a link to a file of the player's is as much the player's choice. Neither is
// replaced, nor written through. A pipe or a folder of that name is not
// written over either.
TEST_F(SettingsOnDisk, ALinkOrAnythingButARegularFileIsNeverReplaced) {
    make_folder();
    std::ofstream(root() + "/elsewhere.conf") << "[window]\nzoom=2\n";
    const struct {
        const char* what;
        std::function<int()> make;
    } cases[] = {
        {"a link to /dev/null", [&] { return ::symlink("/dev/null", file().c_str()); }},
        {"a link to a file", [&] { return ::symlink("../elsewhere.conf", file().c_str()); }},
        {"a dangling link", [&] { return ::symlink("../missing.conf", file().c_str()); }},
        {"a pipe", [&] { return ::mkfifo(file().c_str(), 0600); }},
        {"a folder", [&] { return ::mkdir(file().c_str(), 0700); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.make(), 0);
        struct stat before {
        }, after{};
        ASSERT_EQ(::lstat(file().c_str(), &before), 0);
        EXPECT_EQ(SettingsFolder(file()).write("[window]\nzoom=4\n"), FileProblem::NotAFile);
        ASSERT_EQ(::lstat(file().c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(slurp(root() + "/elsewhere.conf"), "[window]\nzoom=2\n");
        EXPECT_FALSE(fs::exists(root() + "/missing.conf"));
        fs::remove(file());
    }
}

// A player may keep the settings in a synced folder through a link, and the
// file itself may be a link of the player's, relative to its own folder: both
// are followed for reading, and the folder's link for writing too.
TEST_F(SettingsOnDisk, ThePlayersOwnLinksAreFollowed) {
    ASSERT_EQ(::mkdir((root() + "/synced").c_str(), 0700), 0);
    ASSERT_EQ(::symlink("synced", (root() + "/cirrovane").c_str()), 0);
    EXPECT_EQ(SettingsFolder(file()).write("[window]\nzoom=2\n"), FileProblem::None);
    EXPECT_EQ(slurp(root() + "/synced/cirrovane.conf"), "[window]\nzoom=2\n");
    EXPECT_TRUE(fs::is_symlink(root() + "/cirrovane"));

    std::ofstream(root() + "/elsewhere.conf") << "[window]\nzoom=3\n";
    fs::remove(root() + "/synced/cirrovane.conf");
    ASSERT_EQ(::symlink("../elsewhere.conf", (root() + "/synced/cirrovane.conf").c_str()), 0);
    const SettingsFolder folder(file());
    EXPECT_EQ(folder.refused(), "");
    EXPECT_EQ(folder.read().bytes, "[window]\nzoom=3\n");
}

// Root plays with a settings folder that another user put in its place, as
// in a shared XDG_CONFIG_HOME, or their own folder when sudo keeps their HOME:
// nothing is read from it or written into it, nor into a folder their link
// leads to, root's own included.
TEST_F(SettingsOnDisk, AnotherUsersFolderOrLinkIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a folder that another user owns";
    const passwd* pw = ::getpwnam("nobody");
    const uid_t nobody = pw == nullptr ? 65534 : pw->pw_uid;
    const std::string folder = root() + "/cirrovane";
    const struct {
        const char* what;
        std::string target;  // where their link leads; none for their folder
        std::string refused;
    } cases[] = {
        {"their link to their folder", root() + "/theirs",
         "is a link that belongs to another user"},
        {"their link to root's folder", root() + "/mine", "is a link that belongs to another user"},
        {"their folder", "", "belongs to another user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = c.target.empty() ? folder : c.target;
        ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
        std::ofstream(target + "/cirrovane.conf") << "[window]\nzoom=2\n";
        if (target != root() + "/mine") {
            ASSERT_EQ(::chown(target.c_str(), nobody, nobody), 0);
        }
        if (!c.target.empty()) {
            ASSERT_EQ(::symlink(target.c_str(), folder.c_str()), 0);
            ASSERT_EQ(::lchown(folder.c_str(), nobody, nobody), 0);
        }

        SettingsFolder settings(file());
        EXPECT_EQ(settings.refused(), c.refused);
        EXPECT_EQ(settings.read().bytes, "");
        EXPECT_EQ(settings.write("[window]\nzoom=4\n"), FileProblem::WriteFailed);
        EXPECT_EQ(slurp(target + "/cirrovane.conf"), "[window]\nzoom=2\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(target), {}), 1);
        if (!c.target.empty()) fs::remove(folder);
        fs::remove_all(target);
    }
}

// A pipe is never opened for reading: that would wait for a writer for ever.
// The reading runs in a child process, given a few seconds, so that a fault
// fails the test rather than hanging it.
TEST_F(SettingsOnDisk, APipeIsNeverWaitedOn) {
    make_folder();
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    const pid_t child = ::fork();
    if (child == 0) ::_exit(static_cast<int>(SettingsFolder(file()).read().problem));
    int status = 0;
    for (int tenths = 0; tenths < 50 && ::waitpid(child, &status, WNOHANG) == 0; ++tenths)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (::waitpid(child, &status, WNOHANG) == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "reading the settings waited on the pipe";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(FileProblem::NotAFile));
}

}  // namespace
}  // namespace cirrovane::desktop
