#include "game/desktop_game.h"

#include <QCoreApplication>
#include <cmath>
#include <string>

#include "game/prompt_report.h"

namespace cirrovane::desktop {

DesktopGame::DesktopGame(RandomSource& random, FrameClock* clock, Host* host)
    : window_(pictures_, [this](const Input& input) { submit(input); }),
      qt_host_(&window_),
      session_(random, host != nullptr ? *host : qt_host_),
      player_(session_, clock != nullptr ? *clock : timer_clock_, [this] { show(); }) {
    // A closed window ends the game at once, in the middle of a turn too:
    // nothing more is played or saved on the way out.
    QObject::connect(&window_, &MainWindow::closing, &player_, [this] { end(); });
    // A termination signal quits the application: the turn stops the same way.
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, &player_, [this] { end(); });
}

void DesktopGame::end() {
    if (player_.playing())
        report_prompt_if_asked("interrupted", screen()[Widget::OrderPrompt].caption);
    player_.stop();
}

void DesktopGame::start() {
    session_.start();
    show();
}

void DesktopGame::submit(const Input& input) {
    session_.submit(input);
    // An input that begins a turn is shown by the turn's frames; any other
    // is shown now. One that waits is shown too: the window puts back what a
    // click on an option or a menu item has changed before the game has.
    if (session_.playing() && !player_.playing())
        player_.play();
    else
        show();
}

void DesktopGame::show() {
    const ScreenModel& now = screen();
    if (report_asked()) report(now);
    window_.render(now);
}

void DesktopGame::report(const ScreenModel& now) {
    const std::string& prompt = now[Widget::OrderPrompt].caption;
    if (prompt != reported_[Widget::OrderPrompt].caption) report_prompt_if_asked("prompt", prompt);
    for (const WidgetPlan& plan : window_layout()) {
        const std::string& caption = now[plan.widget].caption;
        if (plan.kind == WidgetKind::Button && caption != reported_[plan.widget].caption)
            report_prompt_if_asked("button", plan.object_name + (" " + caption));
    }
    const Crosshair& sight = now.battle.cursor;
    if (sight.shown && sight != reported_.battle.cursor)
        report_prompt_if_asked("sight", std::to_string(std::lround(sight.x)) + " " +
                                            std::to_string(std::lround(sight.y)));
    reported_ = now;
}

}  // namespace cirrovane::desktop
