#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "files/remembered_zoom.h"
#include "game_window.h"
#include "look/first_zoom.h"
#include "look/zoom_setting.h"
#include "window/battle_area.h"

namespace cirrovane::desktop::testing {
namespace {

// The settings file the tests' own XDG_CONFIG_HOME leads to.
std::string settings_path() {
    return qEnvironmentVariable("XDG_CONFIG_HOME").toStdString() + "/cirrovane/cirrovane.conf";
}

void forget_settings() { std::remove(settings_path().c_str()); }

void put_settings(const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(settings_path()).parent_path());
    std::ofstream(settings_path(), std::ios::binary) << text;
}

std::string settings_text() {
    std::ifstream in(settings_path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(FirstZoom, IsTheLargestThatKeepsTheWindowWithinTwoThirdsOfTheScreen) {
    // The window at 1×: the client area under a menu bar.
    constexpr int kWidth = 433, kHeight = 313 + 23;
    const struct {
        int width, height, zoom;
    } cases[] = {
        {1920, 1080, 2}, {1920, 1040, 2},  // a panel takes some height
        {1280, 1024, 1}, {3840, 2160, 4},
        {2560, 1600, 3}, {7680, 4320, 4},  // never past the largest
        {640, 480, 1},   {0, 0, 1},        // too small for anything: 1×
    };
    for (const auto& c : cases)
        EXPECT_EQ(first_zoom(c.width, c.height, kWidth, kHeight), c.zoom)
            << c.width << "x" << c.height;
}

// The window at each zoom, as the view menu sets it.
class Zoomed : public GameWindow, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        GameWindow::SetUp();
        zoom = GetParam();
        window().set_zoom(zoom);
    }
    void TearDown() override {
        forget_settings();
        GameWindow::TearDown();
    }
    int zoom = 1;
};

TEST_P(Zoomed, EveryControlAndItsTextAreThatManyTimesAsLarge) {
    show();
    EXPECT_EQ(window().centralWidget()->size(), QSize(433, 313) * zoom);
    EXPECT_EQ(window().size(), QSize(433 * zoom, window().menuBar()->height() + 313 * zoom));
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    const struct {
        const char* name;
        QRect at_one;
    } places[] = {
        {"battle_frame", {8, 0, 417, 225}},   {"battle_area", {8, 16, 400, 200}},
        {"start_over", {344, 16, 65, 25}},    {"next_stage", {88, 120, 153, 25}},
        {"burst_shell", {112, 64, 73, 13}},   {"item_description", {256, 16, 153, 97}},
        {"control_panel", {8, 224, 417, 81}},
    };
    for (const auto& b : places)
        EXPECT_EQ(find<QWidget>(b.name)->geometry(),
                  QRect(b.at_one.topLeft() * zoom, b.at_one.size() * zoom))
            << b.name;
    EXPECT_EQ(find<QLabel>("guns_readout")->pos(), QPoint(272, 64) * zoom);

    // Text is set at the larger size, not blown up: the fonts are larger, and
    // so are the menu bar's and a message box's, which use the default one.
    EXPECT_EQ(find<QGroupBox>("battle_frame")->font().pixelSize(), 12 * zoom);
    EXPECT_EQ(find<QPushButton>("buy_gun")->font().pixelSize(), 12 * zoom);
    EXPECT_EQ(window().menuBar()->font().pixelSize(), 12 * zoom);
    EXPECT_EQ(QApplication::font("QMessageBox").pixelSize(), 12 * zoom);
    const QLabel* turn = find<QLabel>("turn_readout");
    EXPECT_EQ(turn->size(), turn->sizeHint()) << "a label takes the size of its larger text";

    // The view menu checks the zoom on show.
    for (int z = 1; z <= kMostZoom; ++z) {
        auto* item = find<QAction>(("zoom_" + std::to_string(z)).c_str());
        EXPECT_EQ(item->isChecked(), z == zoom) << z;
    }
}

TEST_P(Zoomed, EachPixelOfASpriteIsASquareOfZoomByZoom) {
    show();
    QTest::qWait(20);
    const QImage shot =
        window().battle_area()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shot.devicePixelRatio() * zoom;
    ASSERT_EQ(scale, std::floor(scale)) << "a whole scale";
    const Sprite& ship = game->screen().battle.ships[kPlayer];
    const QImage picture =
        game->pictures().pixmap(ship.picture).toImage().convertToFormat(QImage::Format_RGB32);
    const int s = static_cast<int>(scale);
    const QImage want =
        picture.scaled(picture.size() * s, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage seen =
        shot.copy(static_cast<int>(std::lround(ship.left)) * s,
                  static_cast<int>(std::lround(ship.top)) * s, want.width(), want.height());
    EXPECT_EQ(seen, want);
}

TEST_P(Zoomed, AClickGivesTheSameOrdersAsAt1) {
    show();
    // The same game at 1×, on the same draws.
    ScriptedRandom same(kGameWindowSeed);
    DesktopGame at_one(same, &clock);
    at_one.start();
    const auto click = [](MainWindow& w, QPoint logical) {
        QTest::mouseClick(w.battle_area(), Qt::LeftButton, {}, logical * w.zoom());
    };
    for (const QPoint at : {QPoint(300, 60), QPoint(100, 150)}) {
        click(window(), at);
        click(at_one.window(), at);
        EXPECT_EQ(session().state(), at_one.session().state()) << at.x() << "," << at.y();
    }
    EXPECT_TRUE(session().playing());
}

TEST_P(Zoomed, TheChoiceIsRememberedForTheNextStart) {
    window().set_zoom(1);
    find<QAction>(("zoom_" + std::to_string(zoom)).c_str())->trigger();
    EXPECT_EQ(window().zoom(), zoom);
    game.reset();

    ScriptedRandom again(kGameWindowSeed);
    DesktopGame next(again, &clock);
    next.start();
    next.window().set_zoom(starting_zoom(next.window(), remembered_zoom()));
    EXPECT_EQ(next.window().zoom(), zoom);
    EXPECT_EQ(next.window().centralWidget()->size(), QSize(433, 313) * zoom);
}

INSTANTIATE_TEST_SUITE_P(AtEachFactor, Zoomed, ::testing::Range(1, kMostZoom + 1));

using ZoomKeys = GameWindow;

TEST_F(ZoomKeys, CtrlPlusAndMinusStepWithinTheMenuAndCtrl0GoesBackTo1) {
    show();
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    const struct {
        QKeyCombination keys;
        int zoom;
    } presses[] = {
        {Qt::CTRL | Qt::Key_Plus, 2},  {Qt::CTRL | Qt::Key_Equal, 3}, {Qt::CTRL | Qt::Key_Plus, 4},
        {Qt::CTRL | Qt::Key_Plus, 4},  {Qt::CTRL | Qt::Key_Minus, 3}, {Qt::CTRL | Qt::Key_0, 1},
        {Qt::CTRL | Qt::Key_Minus, 1},
    };
    for (const auto& p : presses) {
        QTest::keyClick(&window(), p.keys.key(), p.keys.keyboardModifiers());
        EXPECT_EQ(window().zoom(), p.zoom) << QKeySequence(p.keys).toString().toStdString();
    }
    EXPECT_EQ(remembered_zoom(), 1);
    // Chosen again, the current zoom keeps its check mark.
    find<QAction>("zoom_1")->trigger();
    EXPECT_TRUE(find<QAction>("zoom_1")->isChecked());
    forget_settings();
    EXPECT_EQ(remembered_zoom(), std::nullopt);
}

// The settings file as a player, another program or an older game may leave
// it. Only a zoom the game itself writes is read back; anything else starts
// the window as a first start does.
TEST(RememberedZoom, IsOnlyAValueTheGameWrites) {
    const struct {
        const char* text;
        std::optional<int> zoom;
    } cases[] = {
        // As the game has always written it, and as a hand may touch it up.
        {"[window]\nzoom=1\n", 1},
        {"[window]\nzoom=4", 4},
        {"[window]\r\nzoom=3\r\n", 3},
        {"[General]\nsound=0\n\n[window]\nzoom = 2\n", 2},
        // Out of range, wrapping round included.
        {"[window]\nzoom=0\n", std::nullopt},
        {"[window]\nzoom=5\n", std::nullopt},
        {"[window]\nzoom=-1\n", std::nullopt},
        {"[window]\nzoom=4294967297\n", std::nullopt},
        {"[window]\nzoom=4294967298\n", std::nullopt},
        {"[window]\nzoom=18446744073709551618\n", std::nullopt},
        // Not a number.
        {"[window]\nzoom=two\n", std::nullopt},
        {"[window]\nzoom=2x\n", std::nullopt},
        {"[window]\nzoom=2.0\n", std::nullopt},
        {"[window]\nzoom=0x2\n", std::nullopt},
        {"[window]\nzoom=+2\n", std::nullopt},
        {"[window]\nzoom=\"2\"\n", std::nullopt},
        {"[window]\nzoom=2 3\n", std::nullopt},
        {"[window]\nzoom=\xef\xbc\x92\n", std::nullopt},  // a full-width two
        // Empty, or not there.
        {"[window]\nzoom=\n", std::nullopt},
        {"[window]\nzoom\n", std::nullopt},
        {"[window]\n", std::nullopt},
        {"[view]\nzoom=2\n", std::nullopt},
        {"zoom=2\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        put_settings(c.text);
        EXPECT_EQ(remembered_zoom(), c.zoom) << c.text;
    }
    forget_settings();
}

// Remembering changes the zoom's line alone, in the form players' files have.
TEST(RememberedZoom, ReplacesOnlyItsOwnLine) {
    put_settings("[General]\nsound=0\n\n[window]\nzoom=9\n");
    remember_zoom(3);
    EXPECT_EQ(settings_text(), "[General]\nsound=0\n\n[window]\nzoom=3\n");
    forget_settings();
    remember_zoom(2);
    EXPECT_EQ(settings_text(), "[window]\nzoom=2\n");
    forget_settings();
}

// A settings file the game cannot read is not the game's to replace: a
// gigabyte, or a link such as one to /dev/null, which a player makes so that
// nothing is remembered. The window starts as on a first start.
TEST(RememberedZoom, ASettingsFileTheGameCannotUseIsLeftAlone) {
    const std::string other = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString() + "/other";
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a gigabyte",
         [] {
             put_settings("[window]\nzoom=2\n");
             ASSERT_EQ(::truncate(settings_path().c_str(), off_t{1} << 30), 0);
         }},
        {"a link to /dev/null",
         [] {
             put_settings("");
             forget_settings();
             ASSERT_EQ(::symlink("/dev/null", settings_path().c_str()), 0);
         }},
        {"a link to a file",
         [&other] {
             put_settings("");
             forget_settings();
             std::ofstream(other) << "[window]\nzoom=2\n";
             ASSERT_EQ(::symlink(other.c_str(), settings_path().c_str()), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        struct stat before {
        }, after{};
        ASSERT_EQ(::lstat(settings_path().c_str(), &before), 0);
        if (S_ISREG(before.st_mode)) {
            EXPECT_EQ(remembered_zoom(), std::nullopt);
        }
        remember_zoom(3);
        ASSERT_EQ(::lstat(settings_path().c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        forget_settings();
    }
    std::ifstream kept(other);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "[window]\nzoom=2\n");
    std::remove(other.c_str());
}

}  // namespace
}  // namespace cirrovane::desktop::testing
