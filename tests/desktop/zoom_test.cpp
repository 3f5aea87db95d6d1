#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "game_window.h"
#include "look/first_zoom.h"
#include "look/zoom_setting.h"
#include "window/battle_area.h"

namespace cirrovane::desktop::testing {
namespace {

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
        QSettings("cirrovane", "cirrovane").clear();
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
    next.window().set_zoom(starting_zoom(next.window()));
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
    QSettings("cirrovane", "cirrovane").clear();
    EXPECT_EQ(remembered_zoom(), std::nullopt);
}

}  // namespace
}  // namespace cirrovane::desktop::testing
