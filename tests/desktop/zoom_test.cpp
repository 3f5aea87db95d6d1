#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextItem>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "files/remembered_zoom.h"
#include "game_window.h"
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

// The screens the suite runs the zoom on (see CMakeLists.txt), with the
// largest factor at which the whole window fits each.
int largest_fitting_on(QSize screen) {
    const struct {
        QSize screen;
        int largest;
    } screens[] = {
        {{1920, 1080}, 3},
        {{3840, 2160}, 4},
    };
    for (const auto& s : screens)
        if (s.screen == screen) return s.largest;
    ADD_FAILURE() << "no zoom known for a screen of " << screen.width() << "x" << screen.height();
    return 1;
}

// The window on the screen the test runs on, as a player meets it.
class ZoomFits : public GameWindow {
  protected:
    void SetUp() override {
        GameWindow::SetUp();
        show();
        available = window().screen()->availableGeometry();
        largest = largest_fitting_on(available.size());
    }
    void TearDown() override {
        forget_settings();
        GameWindow::TearDown();
    }
    QAction* item(int zoom) const {
        return find<QAction>(("zoom_" + std::to_string(zoom)).c_str());
    }
    bool fits() const { return available.contains(window().frameGeometry()); }

    QRect available;
    int largest = 1;
};

TEST_F(ZoomFits, TheViewMenuOffersTheFactorsAtWhichTheWholeWindowFits) {
    EXPECT_EQ(window().largest_zoom(), largest);
    for (int z = 1; z <= kMostZoom; ++z) {
        SCOPED_TRACE("zoom " + std::to_string(z));
        window().set_zoom(z);
        QTest::qWait(20);  // the window takes its new size from its layout
        EXPECT_EQ(window().frameGeometry().size(), window().size_at(z)) << "measured ahead";
        EXPECT_EQ(fits(), z <= largest);
    }
    // Back to the factor the game shows, which the view menu keeps.
    window().set_zoom(1);
    choose("view_menu", "zoom_1");
    ASSERT_EQ(window().zoom(), 1);
    // Every factor stays in the menu; those that do not fit are disabled.
    auto* menu = find<QMenu>("view_menu");
    for (int z = 1; z <= kMostZoom; ++z) {
        EXPECT_FALSE(menu->actionGeometry(item(z)).isEmpty()) << z;
        EXPECT_EQ(item(z)->isEnabled(), z <= largest) << z;
    }
}

TEST_F(ZoomFits, CtrlPlusStopsAtTheLargestThatFits) {
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    for (int press = 0; press < kMostZoom; ++press)
        QTest::keyClick(&window(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window().zoom(), largest);
    EXPECT_TRUE(fits());
    EXPECT_EQ(remembered_zoom(), largest);
    // Chosen outright too, a factor that does not fit is not taken.
    if (largest < kMostZoom) {
        item(kMostZoom)->trigger();
        EXPECT_EQ(window().zoom(), largest);
    }
}

TEST_F(ZoomFits, ARememberedFactorThatNoLongerFitsOpensAtTheLargestThatDoes) {
    const struct {
        std::optional<int> remembered;
        int opens;
    } cases[] = {
        {4, largest},
        {1, 1},
        // A first start: the largest within two thirds of the screen.
        {std::nullopt, std::min(largest, window().first_zoom())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remembered ? "remembered " + std::to_string(*c.remembered) : "first start");
        forget_settings();
        if (c.remembered) remember_zoom(*c.remembered);
        // As the program starts: a new window, its zoom set before it shows.
        ScriptedRandom again(kGameWindowSeed);
        DesktopGame next(again, &clock);
        next.start(remembered_zoom());
        EXPECT_EQ(next.window().zoom(), c.opens);
        next.window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&next.window()));
        EXPECT_TRUE(available.contains(next.window().frameGeometry()));
    }
}

// Draws nothing, and keeps the text of every run of text drawn, where it was
// drawn: what a menu shows of its captions, after any eliding.
class TextRecorder final : public QPaintDevice {
  public:
    struct Run {
        QPointF at;
        QString text;
    };
    std::vector<Run> runs;

    QPaintEngine* paintEngine() const override { return &engine_; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
            case PdmHeight:
                return 4000;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

  private:
    class Engine final : public QPaintEngine {
      public:
        explicit Engine(std::vector<Run>& runs) : QPaintEngine(AllFeatures), runs_(runs) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& at, const QTextItem& text) override {
            runs_.push_back({state->transform().map(at), text.text()});
        }
        Type type() const override { return User; }

      private:
        std::vector<Run>& runs_;
    };
    mutable Engine engine_{runs};
};

// The text drawn within a part of a widget, left to right.
QString drawn_in(const TextRecorder& recorder, const QRect& part) {
    std::vector<TextRecorder::Run> inside;
    for (const TextRecorder::Run& run : recorder.runs)
        if (part.contains(run.at.toPoint())) inside.push_back(run);
    std::sort(inside.begin(), inside.end(),
              [](const auto& a, const auto& b) { return a.at.x() < b.at.x(); });
    QString text;
    for (const TextRecorder::Run& run : inside)
        text += run.text;
    return text;
}

using Menus = ZoomFits;

// Each menu's title and each item's caption drawn whole, never cut to "…",
// and no wider than its item.
void expect_whole_captions(MainWindow& window) {
    QMenuBar* bar = window.menuBar();
    TextRecorder titles;
    bar->render(&titles);
    for (QAction* title : bar->actions()) {
        EXPECT_EQ(drawn_in(titles, bar->actionGeometry(title)), title->text());
        EXPECT_LE(bar->fontMetrics().horizontalAdvance(title->text()),
                  bar->actionGeometry(title).width());
        QMenu* menu = title->menu();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << title->text().toStdString();
        TextRecorder items;
        menu->render(&items);
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            const QRect place = menu->actionGeometry(item);
            const QString drawn = drawn_in(items, place);
            // The caption, then any keys at the right.
            EXPECT_TRUE(drawn.startsWith(item->text())) << drawn.toStdString();
            EXPECT_FALSE(drawn.contains(QChar(0x2026))) << drawn.toStdString();
            EXPECT_LE(menu->fontMetrics().horizontalAdvance(item->text()), place.width());
        }
        menu->close();
    }
}

using Menus = ZoomFits;

// At every factor the screen offers, as a start opens at it and as the view
// menu chooses it.
TEST_F(Menus, EveryCaptionIsDrawnWholeAtEachOfferedFactor) {
    for (int z = 1; z <= largest; ++z) {
        SCOPED_TRACE("zoom " + std::to_string(z));
        game = std::make_unique<DesktopGame>(random, &clock);
        game->start(z);
        show();
        {
            SCOPED_TRACE("as a start opens");
            expect_whole_captions(window());
        }
        choose("view_menu", "zoom_1");
        choose("view_menu", ("zoom_" + std::to_string(z)).c_str());
        ASSERT_EQ(window().zoom(), z);
        QTest::qWait(20);  // the window takes its new size from its layout
        {
            SCOPED_TRACE("chosen from the view menu");
            expect_whole_captions(window());
        }
    }
}

// The window at each zoom, as the view menu sets it.
class Zoomed : public GameWindow, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        GameWindow::SetUp();
        zoom = GetParam();
        zoom_to(zoom);
        // The keys start in the battle area; its sight would draw over the
        // player's ship.
        widget(Widget::Quit)->setFocus();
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
    zoom_to(1);
    find<QAction>(("zoom_" + std::to_string(zoom)).c_str())->trigger();
    EXPECT_EQ(window().zoom(), zoom);
    game.reset();

    ScriptedRandom again(kGameWindowSeed);
    DesktopGame next(again, &clock);
    next.start(remembered_zoom());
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
        {"\xEF\xBB\xBF[window]\nzoom=2\n", 2},  // saved by an editor that marks UTF-8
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

// Root playing with a settings folder that another user made: a link of
// theirs to a folder of theirs (XDG_CONFIG_HOME in a shared place), or their
// folder itself (HOME left as theirs by sudo). Nothing is read from it, root's
// zoom is not written into it, and one line says why, however often the zoom
// changes.
TEST(RememberedZoom, AnotherUsersSettingsFolderIsNeitherReadNorWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a folder that another user owns";
    const passwd* pw = ::getpwnam("nobody");
    const uid_t nobody = pw == nullptr ? 65534 : pw->pw_uid;
    namespace fs = std::filesystem;
    const std::string own_config = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString();
    const fs::path root = own_config + "/planted";
    const struct {
        const char* what;
        bool link;
    } cases[] = {{"their link to their folder", true}, {"their folder", false}};
    ::testing::internal::CaptureStderr();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root / "config");
        const fs::path theirs = root / (c.link ? "theirs" : "config/cirrovane");
        fs::create_directory(theirs);
        std::ofstream(theirs / "cirrovane.conf") << "[window]\nzoom=2\n";
        ASSERT_EQ(::chown(theirs.c_str(), nobody, nobody), 0);
        ASSERT_EQ(::chown((theirs / "cirrovane.conf").c_str(), nobody, nobody), 0);
        if (c.link) {
            fs::create_directory_symlink(theirs, root / "config/cirrovane");
            ASSERT_EQ(::lchown((root / "config/cirrovane").c_str(), nobody, nobody), 0);
        }
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(QString::fromStdString(root / "config")));
        EXPECT_EQ(remembered_zoom(), std::nullopt);
        remember_zoom(3);
        remember_zoom(4);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(QString::fromStdString(own_config)));
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(theirs))
            names.push_back(entry.path().filename());
        EXPECT_EQ(names, std::vector<std::string>{"cirrovane.conf"});
        std::ifstream kept(theirs / "cirrovane.conf");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "[window]\nzoom=2\n");
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    fs::remove_all(root);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("cirrovane: the settings folder " + (root / "config/cirrovane").string() +
                        " is a link that belongs to another user"),
              std::string::npos)
        << said;
}

}  // namespace
}  // namespace cirrovane::desktop::testing
