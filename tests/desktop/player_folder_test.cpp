// The player's folder: where a game started from the desktop plays, made on
// its first start and entered, with no Qt: the same calls the game makes.
#include "files/player_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace cirrovane::desktop {
namespace {

namespace fs = std::filesystem;

// "セーブ" in Shift-JIS: a folder name that is not UTF-8.
const std::string kShiftJis = "\x83\x5a\x81\x5b\x83\x75";

TEST(PlayerFolder, ComesFromXdgDataHomeElseHome) {
    const struct {
        const char* xdg_data_home;
        const char* home;
        std::string folder;
    } cases[] = {
        {"/data", "/home/p", "/data/cirrovane"},
        {nullptr, "/home/p", "/home/p/.local/share/cirrovane"},
        {"", "/home/p", "/home/p/.local/share/cirrovane"},
        {"relative/data", "/home/p", "/home/p/.local/share/cirrovane"},
        {nullptr, "relative", ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(player_folder(c.xdg_data_home, c.home), c.folder)
            << (c.xdg_data_home ? c.xdg_data_home : "(unset)") << ", "
            << (c.home ? c.home : "(unset)");
    }
    const std::string odd = "/home/" + kShiftJis;
    EXPECT_EQ(player_folder(nullptr, odd.c_str()), odd + "/.local/share/cirrovane")
        << "the bytes are kept as they are";
}

// Each test starts in a folder of its own and goes back afterwards.
class EnterPlayerFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/cirrovane-home-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        home_ = name;
        previous_ = fs::current_path();
        fs::current_path(home_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(home_);
    }
    const std::string& home() const { return home_; }

    static unsigned mode_of(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

  private:
    std::string home_;
    fs::path previous_;
};

TEST_F(EnterPlayerFolder, MakesTheMissingFoldersPrivateAndEntersTheLast) {
    const std::string folder = home() + "/" + kShiftJis + "/.local/share/cirrovane";
    ASSERT_EQ(enter_player_folder(folder), "");
    EXPECT_EQ(current_folder(), folder);
    for (const std::string& made : {folder, home() + "/" + kShiftJis + "/.local"})
        EXPECT_EQ(mode_of(made), 0700u) << made;
}

TEST_F(EnterPlayerFolder, KeepsAFolderThatIsThereAndWhatItHolds) {
    ASSERT_EQ(::mkdir("cirrovane", 0755), 0);
    std::ofstream("cirrovane/spdata.txt") << "7\r\n";
    ASSERT_EQ(enter_player_folder(home() + "/cirrovane"), "");
    EXPECT_EQ(current_folder(), home() + "/cirrovane");
    EXPECT_EQ(mode_of("."), 0755u);
    EXPECT_TRUE(fs::exists("spdata.txt"));
}

// A player may keep the folder elsewhere, say in a synced folder, by a link.
TEST_F(EnterPlayerFolder, FollowsThePlayersOwnLink) {
    ASSERT_EQ(::mkdir("synced", 0700), 0);
    ASSERT_EQ(::symlink("synced", "cirrovane"), 0);
    ASSERT_EQ(enter_player_folder(home() + "/cirrovane"), "");
    EXPECT_EQ(current_folder(), home() + "/synced");
}

TEST_F(EnterPlayerFolder, SaysWhatIsWrongAndStaysWhereItWas) {
    std::ofstream("data") << "not a folder";
    const struct {
        std::string folder;
        std::string problem;
    } cases[] = {
        {home() + "/data/cirrovane", home() + "/data/cirrovane: Not a directory"},
        {home() + "/data", home() + "/data: Not a directory"},
        {"", "neither XDG_DATA_HOME nor HOME names an absolute folder"},
        {"relative/cirrovane", "neither XDG_DATA_HOME nor HOME names an absolute folder"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(enter_player_folder(c.folder), c.problem);
        EXPECT_EQ(current_folder(), home());
    }
}

// A folder, or a link to one, that another user planted where the player's
// folder should be, as in a shared folder named by XDG_DATA_HOME: the game
// must not play there.
TEST_F(EnterPlayerFolder, RefusesAnotherUsersFolderOrLink) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a folder that another user owns";
    const passwd* pw = ::getpwnam("nobody");
    const uid_t nobody = pw == nullptr ? 65534 : pw->pw_uid;
    ASSERT_EQ(::mkdir("planted", 0777), 0);
    ASSERT_EQ(::chown("planted", nobody, nobody), 0);
    ASSERT_EQ(::mkdir("mine", 0700), 0);
    ASSERT_EQ(::symlink("mine", "link"), 0);
    ASSERT_EQ(::lchown("link", nobody, nobody), 0);

    EXPECT_EQ(enter_player_folder(home() + "/planted"),
              home() + "/planted: a folder that belongs to another user");
    EXPECT_EQ(enter_player_folder(home() + "/link"),
              home() + "/link: a link that belongs to another user");
    EXPECT_EQ(current_folder(), home());
}

}  // namespace
}  // namespace cirrovane::desktop
