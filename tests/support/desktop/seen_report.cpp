/*
 * Watches the order prompt, turn readout, booster button and battle area for paints, and the whole
 * application for message boxes being shown, printing a line to standard output when what is drawn
 * changes. The report is parented to the window, so it lives and is deleted with it, and it prints
 * once more if the window closes or the application quits during a turn.
 */
#include "seen_report.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/desktop_game.h"
#include "window/battle_area.h"

namespace cirrovane::desktop {

namespace {

void print(const char* what, const QString& text) {
    std::printf("%s %s\n", what, text.toUtf8().constData());
    // Flushed at once, so a test reading the pipe sees each line as it happens.
    std::fflush(stdout);
}

class SeenReport final : public QObject {
  public:
    SeenReport(DesktopGame& game, QObject* parent) : QObject(parent), game_(game) {
        prompt_ = qobject_cast<QLabel*>(game.window().widget(Widget::OrderPrompt));
        turn_ = qobject_cast<QLabel*>(game.window().widget(Widget::TurnReadout));
        booster_ = qobject_cast<QPushButton*>(game.window().widget(Widget::UseBooster));
        area_ = game.window().battle_area();
        prompt_->installEventFilter(this);
        turn_->installEventFilter(this);
        booster_->installEventFilter(this);
        area_->installEventFilter(this);
        // The filter on the application sees every object's events, which is how message boxes are
        // caught; a paint of the four widgets may then reach it twice, and seen() drops the
        // repeat.
        qApp->installEventFilter(this);
        QObject::connect(&game.window(), &MainWindow::closing, this, [this] { on_end(); });
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { on_end(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (watched == prompt_) seen("prompt", prompt_->text(), prompt_shown_);
            if (watched == turn_) seen("turn", turn_->text(), turn_shown_);
            if (watched == booster_) seen("booster", booster_->text(), booster_shown_);
            // The sight is drawn only while the area has the keys.
            if (watched == area_ && area_->hasFocus()) {
                const Point at = game_.session().ui().cursor;
                seen("sight", QString("%1 %2").arg(std::lround(at.x)).arg(std::lround(at.y)),
                     sight_shown_);
            }
        } else if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) print("box", box->windowTitle());
        }
        return false;
    }

  private:
    static void seen(const char* what, const QString& text, QString& last) {
        // Only a change is printed: a repaint with the caption already reported prints nothing.
        if (text == last) return;
        last = text;
        print(what, text);
    }

    void on_end() {
        // ended_ keeps a close followed by the application quitting from printing twice.
        if (ended_ || !game_.session().playing()) return;
        ended_ = true;
        print("interrupted", prompt_->text());
    }

    DesktopGame& game_;
    QLabel* prompt_ = nullptr;
    QLabel* turn_ = nullptr;
    QPushButton* booster_ = nullptr;
    QWidget* area_ = nullptr;
    QString prompt_shown_, turn_shown_, booster_shown_, sight_shown_;
    bool ended_ = false;
};

}  // namespace

void report_what_is_seen(DesktopGame& game) { new SeenReport(game, &game.window()); }

}  // namespace cirrovane::desktop
