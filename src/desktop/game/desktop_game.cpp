#include "game/desktop_game.h"

#include <QCoreApplication>

namespace cirrovane::desktop {

DesktopGame::DesktopGame(RandomSource& random, FrameClock* clock, Host* host)
    : window_(pictures_, [this](const Input& input) { submit(input); }),
      qt_host_(&window_),
      session_(random, host != nullptr ? *host : qt_host_),
      player_(session_, clock != nullptr ? *clock : timer_clock_, [this] { show(); }) {
    QObject::connect(&player_, &TurnPlayer::finished, &window_, [this] { after_turn(); });
    // A closed window ends the game at once, in the middle of a turn too:
    // nothing more is played or saved on the way out.
    QObject::connect(&window_, &MainWindow::closing, &player_, [this] { player_.stop(); });
    // A termination signal quits the application: the turn stops the same way.
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &player_, [this] { player_.stop(); });
}

void DesktopGame::start() {
    session_.start();
    show();
}

void DesktopGame::submit(const Input& input) {
    session_.submit(input);
    go_on();
}

// An input that begins a turn is shown by the turn's frames; any other is
// shown now. One that waits is shown too: the window puts back what a click
// on an option or a menu item has changed before the game has.
void DesktopGame::go_on() {
    if (session_.playing() && !player_.playing())
        player_.play();
    else
        show();
}

// The turn's last frame is drawn on the screen before any input that waited
// is handled, so that a box it brings up comes over the window as the turn
// left it.
void DesktopGame::after_turn() {
    if (session_.waiting_inputs() == 0) return;
    window_.repaint();
    session_.handle_waiting();
    go_on();
}

void DesktopGame::show() { window_.render(session_.screen()); }

}  // namespace cirrovane::desktop
