#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

#include "screen/screen_model.h"
#include "session/input.h"
#include "window/message_boxes.h"

class QAction;
class QMenu;
class QMessageBox;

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

    // The whole window at `zoom` times its size (1 to kMostZoom): every
    // control, its text, the battle area and the menus. The view menu and its
    // keys choose it; a choice there is remembered for the next start.
    void set_zoom(int zoom);
    int zoom() const { return zoom_; }
    // The largest zoom at which the whole window fits the available area of
    // the screen it is on. The view menu offers no larger one, and the keys
    // stop there.
    int largest_zoom() const;
    // The zoom a start opens at, given the one remembered, if any.
    int zoom_to_open_at(std::optional<int> remembered) const;
    // The window's whole size at a zoom, with its frame.
    QSize size_at(int zoom) const;

    QWidget* widget(Widget w) const { return widgets_[index_of(w)]; }
    BattleArea* battle_area() const { return battle_; }
    // The game's box over the window, while one is up.
    QMessageBox* message_box() const { return boxes_.box_up(); }

  signals:
    // The window is closing, for whatever reason: the game ends now.
    void closing();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void build_widgets();
    void build_menus();
    void build_view_menu();
    void choose_zoom(int zoom);
    // Enables the view menu's factors that fit the screen, and shrinks the
    // window to the largest of them when it has come to a smaller screen.
    void fit_screen();
    void offer_fitting_zooms();
    void lay_out_widget(const WidgetPlan& plan);
    QWidget* make_widget(const WidgetPlan& plan);
    void render_widget(const WidgetPlan& plan, const WidgetState& now, bool first);

    PictureStore& pictures_;
    std::function<void(const Input&)> submit_;
    MessageBoxes boxes_;
    QWidget* client_ = nullptr;
    BattleArea* battle_ = nullptr;
    std::array<QWidget*, kWidgets> widgets_{};
    std::array<QAction*, kAnimationSpeeds> speed_items_{};
    std::array<QAction*, kMostZoom> zoom_items_{};
    int zoom_ = 0;  // none until the window is first laid out
    bool watching_screen_ = false;

    // The screen as last shown; nothing is pushed twice.
    ScreenModel shown_;
    bool shown_once_ = false;
};

}  // namespace cirrovane::desktop
