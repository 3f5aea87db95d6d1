#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "screen/screen_model.h"
#include "session/input.h"

class QAction;
class QMenu;

namespace cirrovane::desktop {

class BattleArea;
class PictureStore;

// The game's one window, built from the layout. Every click, key, menu item
// and accessibility action becomes an Input handed to `submit`; the window
// shows whatever screen it is given, pushing only what changed.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    MainWindow(PictureStore& pictures, std::function<void(const Input&)> submit);
    ~MainWindow() override;

    void render(const ScreenModel& screen);

    QWidget* widget(Widget w) const { return widgets_[index_of(w)]; }
    BattleArea* battle_area() const { return battle_; }

  signals:
    // The window is closing, for whatever reason: the game ends now.
    void closing();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build_widgets();
    void build_menus();
    QWidget* make_widget(const WidgetSpec& spec);
    void render_widget(const WidgetSpec& spec, const WidgetState& now, bool first);

    PictureStore& pictures_;
    std::function<void(const Input&)> submit_;
    QWidget* client_ = nullptr;
    BattleArea* battle_ = nullptr;
    std::array<QWidget*, kWidgets> widgets_{};
    std::array<QAction*, kAnimationSpeeds> speed_items_{};

    // The screen as last shown; nothing is pushed twice.
    ScreenModel shown_;
    bool shown_once_ = false;
};

}  // namespace cirrovane::desktop
