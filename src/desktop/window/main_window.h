#pragma once

#include <QMainWindow>
#include <array>

#include "layout/menu_table.h"
#include "screen/screen_model.h"
#include "session/live_game.h"
#include "window/message_boxes.h"

class QAction;
class QMessageBox;

namespace cirrovane::desktop {

class BattleArea;

// The game's one window, built from the layout and the menu table. Every
// click, key, menu item and accessibility action goes to the game as it
// comes; the window shows whatever screen it is given, pushing only what
// changed.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(LiveGame& game);
    ~MainWindow() override;

    void render(const ScreenModel& screen, const MenuStates& menus);

    // The whole window at `zoom` times its size (1 to kMostZoom): every
    // control, its text, the battle area and the menus.
    void set_zoom(int zoom);
    int zoom() const { return zoom_; }
    // The largest zoom at which the whole window fits the available area of
    // the screen it is on, and the zoom a first start opens at there.
    int largest_zoom() const;
    int first_zoom() const;
    // The window's whole size at a zoom, with its frame.
    QSize size_at(int zoom) const;

    QWidget* widget(Widget w) const { return widgets_[index_of(w)]; }
    BattleArea* battle_area() const { return battle_; }
    QAction* menu_action(MenuItem item) const { return actions_[index_of(item)]; }
    // The game's box over the window, while one is up.
    QMessageBox* message_box() const { return boxes_.box_up(); }

  signals:
    // The window is closing, for whatever reason: the game ends now.
    void closing();
    // The room the screen gives the window may have changed: it was shown,
    // it went to another screen, or the view menu is about to show.
    void room_changed();
    // The window was minimised, or shown again.
    void minimised(bool minimised);

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter on a button, which Qt would press again at every repeat of a
    // held key, goes to the game as a key.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void build_widgets();
    void build_menus();
    void lay_out_widget(const WidgetPlan& plan);
    QWidget* make_widget(const WidgetPlan& plan);
    void render_widget(const WidgetPlan& plan, const WidgetState& now, bool first);
    void render_menus(const MenuStates& menus);
    // Puts the keys where they go now that the control that had them is
    // hidden.
    void move_keys_on(const ScreenModel& screen, const QWidget* hidden);

    LiveGame& game_;
    MessageBoxes boxes_;
    QWidget* client_ = nullptr;
    BattleArea* battle_ = nullptr;
    std::array<QWidget*, kWidgets> widgets_{};
    std::array<QAction*, kMenuItems> actions_{};  // none for what the desktop does not offer
    int zoom_ = 0;                                // none until the window is first laid out
    bool watching_screen_ = false;

    // The screen as last shown; nothing is pushed twice.
    ScreenModel shown_;
    bool shown_once_ = false;
};

}  // namespace cirrovane::desktop
