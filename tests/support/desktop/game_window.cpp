/*
 * Drives the game's real window from a test: SetUp moves into a temporary folder and starts the
 * game, the helpers send clicks, menu choices and box answers, and TearDown destroys the game
 * before returning to the old folder. QTest clicks arrive at once, while queue_click waits for the
 * event loop, and on the manual clock a turn ends only when no alarm is left to ring.
 */
#include "game_window.h"

#include <qpa/qwindowsysteminterface.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "files/remembered_zoom.h"
#include "window/battle_area.h"

namespace cirrovane::desktop::testing {

void GameWindow::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    // The current folder is the test's own temporary one, so the save file that load_game writes
    // by a relative name stays apart from every other test's.
    previous_ = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    // A null clock leaves the game on its own timer; otherwise every frame waits for the test to
    // ring `clock`.
    game = std::make_unique<DesktopGame>(random, real_time() ? nullptr : &clock);
    // At 1× whatever the screen, and a choice remembered as the program
    // remembers it, in the tests' own settings.
    game->start(1, [](int zoom) { remember_zoom(zoom); });
}

void GameWindow::TearDown() {
    // The game goes first, while the test's folder is still current, so nothing it does as it is
    // destroyed reaches the previous folder.
    game.reset();
    QDir::setCurrent(previous_);
}

std::string GameWindow::text(Widget w) const {
    const QWidget* control = widget(w);
    // A group box is tried first, for its title; a control that is none of these three gives an
    // empty string.
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title().toStdString();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text().toStdString();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text().toStdString();
    return {};
}

void GameWindow::zoom_to(int zoom) { game->live().choose(zoom_item(zoom)); }

void GameWindow::show() {
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
}

QPoint GameWindow::player() const {
    const Ship& ship = cirrovane::player(session().state());
    // The casts cut toward zero, so a centre at 12.7, 30.2 becomes 12, 30.
    return QPoint(static_cast<int>(ship.x), static_cast<int>(ship.y));
}

void GameWindow::click(Widget button) { QTest::mouseClick(widget(button), Qt::LeftButton); }

void GameWindow::click_battle(QPoint at, Qt::MouseButton button) {
    QTest::mouseClick(window().battle_area(), button, {}, at);
}

void GameWindow::choose(const char* menu_name, const char* item_name) {
    // A menu opens only from a window on the screen.
    if (!window().isVisible()) show();
    QMenuBar* bar = window().menuBar();
    auto* menu = find<QMenu>(menu_name);
    auto* item = find<QAction>(item_name);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << menu_name;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

void GameWindow::queue_click(QPoint at) {
    QWindow* handle = window().windowHandle();
    const QPoint local = window().battle_area()->mapTo(&window(), at);
    const QPoint global = handle->mapToGlobal(local);
    // These are only queued, to be delivered when the event loop next runs: a press, then a
    // release whose button state is empty because nothing is held any more.
    QWindowSystemInterface::handleMouseEvent(handle, local, global, Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(handle, local, global, Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
}

void GameWindow::begin_turn(QPoint aim) {
    // The click at the player's own place must leave the game in the attack phase before the
    // second click is taken as aiming.
    click_battle(player());
    ASSERT_EQ(session().state().phase, Phase::Attack);
    click_battle(aim);
    ASSERT_TRUE(session().playing());
}

void GameWindow::finish_turn() {
    ASSERT_FALSE(real_time());
    // Each ring may set the next frame's alarm, so the loop runs until a frame sets none.
    while (clock.ring()) {
    }
    EXPECT_FALSE(session().playing());
}

void GameWindow::load_game(const QByteArray& save) {
    QFile file("spdata.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(save);
    file.close();
    choose("data_menu", "load_item");
    answer_box(QMessageBox::Yes);
}

void GameWindow::answer_box(QMessageBox::StandardButton answer) {
    QMessageBox* box = window().message_box();
    ASSERT_NE(box, nullptr) << "no box is up";
    ASSERT_TRUE(box->isVisible());
    // The text is kept before the click, since the box may close with it.
    boxes.push_back(box->text().toStdString());
    QTest::mouseClick(box->button(answer), Qt::LeftButton);
}

bool GameWindow::process_until(const std::function<bool()>& done) {
    QElapsedTimer elapsed;
    elapsed.start();
    // Polls in steps of five milliseconds for at most ten seconds; done() is asked once more at
    // the end, so a condition met just at the limit still counts.
    while (!done() && elapsed.elapsed() < 10000)
        QTest::qWait(5);
    return done();
}

}  // namespace cirrovane::desktop::testing
