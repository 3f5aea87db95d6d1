#pragma once

#include <QMainWindow>
#include <QRegion>
#include <array>
#include <functional>

#include "runtime/form1.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace cirrovane::platform {

class BattleView;
class QtServices;

// Form1 on screen: a main window built from the control model. Every event
// becomes a call of the model's handler through one dispatcher, and after each
// handler and at each pause the window mirrors the model, pushing only what
// changed since it was last shown.
class FormView : public QMainWindow {
    Q_OBJECT

  public:
    FormView(Form1& form, QtServices& services);
    ~FormView() override;

    // Runs a handler as every event does: not while another is running, with
    // WindowClosing ending it early, and with the model shown afterwards.
    void dispatch(const std::function<void()>& handler);
    // The Load event of the form.
    void load();
    bool handler_running() const { return handler_running_; }

    // Mirrors the model onto the widgets.
    void sync();
    // Paints at once whatever has changed since the last paint.
    void paint_now();
    // The event loop has run: what was changed has been painted.
    void events_processed() { unpainted_ = QRegion(); }
    // Closes the window, at once when idle, else when the handler returns.
    void close_when_idle();

    BattleView* battle_view() const { return battle_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build();
    QWidget* container(Parent parent) const;
    void touched(QWidget* widget, const QRect& before);

    Form1& form_;
    QtServices& services_;
    bool handler_running_ = false;

    QWidget* client_ = nullptr;
    BattleView* battle_ = nullptr;
    std::array<QGroupBox*, 3> frames_{};
    std::array<QPushButton*, 16> buttons_{};
    std::array<QLabel*, 10> labels_{};
    std::array<QRadioButton*, 3> bullets_{};
    QMenu* dat_menu_ = nullptr;
    QMenu* sokudo_menu_ = nullptr;
    std::array<QAction*, 3> dat_items_{};
    std::array<QAction*, 5> speed_items_{};

    // The model as last pushed; nothing is pushed twice.
    Controls pushed_;
    bool pushed_once_ = false;
    // Areas of the client changed since the event loop last ran, for paint_now.
    QRegion unpainted_;
};

}  // namespace cirrovane::platform
