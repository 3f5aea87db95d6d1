#include "window/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "files/picture_store.h"
#include "files/remembered_zoom.h"
#include "look/app_setup.h"
#include "look/first_zoom.h"
#include "look/zoom_fit.h"
#include "screen/compose.h"
#include "session/control_orders.h"
#include "window/battle_area.h"
#include "window/shell_option.h"

namespace cirrovane::desktop {

namespace {

void set_caption(WidgetKind kind, QWidget* w, const QString& text) {
    switch (kind) {
        case WidgetKind::Frame:
            static_cast<QGroupBox*>(w)->setTitle(text);
            break;
        case WidgetKind::Button:
        case WidgetKind::ShellOption:
            static_cast<QAbstractButton*>(w)->setText(text);
            break;
        case WidgetKind::Label:
            static_cast<QLabel*>(w)->setText(text);
            break;
        case WidgetKind::BattleArea:
            break;
    }
}

void set_text_colour(QWidget* w, Tint tint) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour_of(tint));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour_of(tint));
    w->setPalette(palette);
}

}  // namespace

MainWindow::MainWindow(PictureStore& pictures, std::function<void(const Input&)> submit)
    : pictures_(pictures),
      submit_(std::move(submit)),
      boxes_(this, [this](bool yes) { submit_(Answer{yes}); }) {
    // A fixed single border: a title, a system menu and a close box, no
    // maximise or minimise buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(kWindowTitle);
    setWindowIcon(QIcon(pictures_.pixmap(Picture::Player)));
    client_ = new QWidget(this);
    client_->setObjectName("client");
    setCentralWidget(client_);
    build_widgets();
    build_menus();
    set_zoom(1);
    render(initial_screen());
    // The window takes exactly the menu bar and the fixed client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::set_zoom(int zoom) {
    zoom = std::clamp(zoom, 1, kMostZoom);
    if (zoom != zoom_) {
        zoom_ = zoom;
        zoom_application(zoom);
        // Set on the menu bar itself: Qt's menu bar measures its items again
        // for a font of its own, but not for the application's, and the
        // window would keep it as tall as before.
        menuBar()->setFont(font_for(TextStyle{}, zoom));
        client_->setFixedSize(kClientWidth * zoom, kClientHeight * zoom);
        for (const WidgetPlan& plan : window_layout())
            lay_out_widget(plan);
        battle_->set_zoom(zoom);
    }
    // Also when the zoom stays: Qt unchecks an item chosen again.
    for (int z = 1; z <= kMostZoom; ++z)
        zoom_items_[static_cast<std::size_t>(z - 1)]->setChecked(z == zoom);
    offer_fitting_zooms();
}

QSize MainWindow::size_at(int zoom) const {
    // The client area grows by the zoom, the menu bar by its text alone, and
    // the window system's frame not at all.
    const int text_now = QFontMetrics(font_for(TextStyle{}, zoom_)).height();
    const int text_then = QFontMetrics(font_for(TextStyle{}, zoom)).height();
    const int menu_bar = menuBar()->sizeHint().height() - text_now + text_then;
    const QSize frame = frameGeometry().size() - geometry().size();
    return QSize(kClientWidth * zoom, kClientHeight * zoom + menu_bar) + frame;
}

int MainWindow::largest_zoom() const {
    const QScreen* on = screen();
    if (on == nullptr) return 1;
    const QSize available = on->availableGeometry().size();
    return largest_fitting_zoom({available.width(), available.height()}, [this](int zoom) {
        const QSize size = size_at(zoom);
        return OuterSize{size.width(), size.height()};
    });
}

int MainWindow::zoom_to_open_at(std::optional<int> remembered) const {
    const QScreen* on = screen();
    if (on == nullptr) return 1;
    const QSize available = on->availableGeometry().size();
    const QSize one = size_at(1);
    return zoom_to_start(
        remembered, first_zoom(available.width(), available.height(), one.width(), one.height()),
        largest_zoom());
}

void MainWindow::offer_fitting_zooms() {
    const int largest = largest_zoom();
    // Disabled rather than hidden, so that the menu keeps its shape.
    for (int z = 1; z <= kMostZoom; ++z)
        zoom_items_[static_cast<std::size_t>(z - 1)]->setEnabled(z <= largest);
}

void MainWindow::fit_screen() {
    // Not remembered: the player's choice still holds on the larger screen.
    const int largest = largest_zoom();
    if (zoom_ > largest) set_zoom(largest);
    offer_fitting_zooms();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!watching_screen_ && windowHandle() != nullptr) {
        watching_screen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { fit_screen(); });
    }
    offer_fitting_zooms();
}

void MainWindow::lay_out_widget(const WidgetPlan& plan) {
    QWidget* w = widget(plan.widget);
    w->setFont(font_for(plan.style, zoom_));
    const Box& box = plan.box;
    if (box.width > 0) {
        w->setGeometry(box.left * zoom_, box.top * zoom_, box.width * zoom_, box.height * zoom_);
    } else {
        // A label with no width of its own takes the size of its text.
        w->move(box.left * zoom_, box.top * zoom_);
        w->adjustSize();
    }
}

void MainWindow::choose_zoom(int zoom) {
    set_zoom(std::min(zoom, largest_zoom()));
    remember_zoom(zoom_);
}

MainWindow::~MainWindow() = default;

// Tab visits the controls in the order they are made, the layout's: the
// battle area first, where play starts and where the window opens with the
// focus; then the panels as they read, column by column: the refit panel's
// buttons, or the booster and the repair kit, the shell choice, start over
// and quit.
void MainWindow::build_widgets() {
    for (const WidgetPlan& plan : window_layout()) {
        QWidget* w = make_widget(plan);
        w->setObjectName(plan.object_name);
        widgets_[index_of(plan.widget)] = w;
    }
}

QWidget* MainWindow::make_widget(const WidgetPlan& plan) {
    QWidget* parent = plan.kind == WidgetKind::Frame ? client_ : widget(plan.parent);
    switch (plan.kind) {
        case WidgetKind::Frame:
            return new QGroupBox(parent);
        case WidgetKind::BattleArea:
            battle_ = new BattleArea(pictures_, parent);
            connect(battle_, &BattleArea::pressed, this, [this](QPointF at) {
                submit_(BattleClick{{static_cast<float>(at.x()), static_cast<float>(at.y())}});
            });
            connect(battle_, &BattleArea::pointer_moved, this, [this](QPointF at) {
                submit_(PointerMoved{{static_cast<float>(at.x()), static_cast<float>(at.y())}});
            });
            connect(battle_, &BattleArea::cursor_moved, this, [this](int dx, int dy) {
                submit_(MoveCursor{dx, dy});
            });
            connect(battle_, &BattleArea::order_at_cursor, this,
                    [this] { submit_(OrderAtCursor{}); });
            return battle_;
        case WidgetKind::Button: {
            auto* button = new QPushButton(parent);
            // Enter presses a focused button, as Space does; in a main window
            // Qt leaves Enter to the window otherwise.
            button->setAutoDefault(true);
            if (const std::optional<Input> order = order_of(plan.widget))
                connect(button, &QPushButton::clicked, this, [this, o = *order] { submit_(o); });
            return button;
        }
        case WidgetKind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignTop | (plan.centred ? Qt::AlignHCenter : Qt::AlignLeft));
            label->setWordWrap(plan.wraps);
            return label;
        }
        case WidgetKind::ShellOption: {
            auto* option = new ShellOption(parent);
            // The game keeps the choice and render shows it. The options stay
            // one exclusive group all the same, so that assistive technology
            // reads them as radio buttons, Tab stops at the group once and the
            // arrow keys choose within it, each choice a click.
            option->setAutoExclusive(true);
            if (const std::optional<Input> order = order_of(plan.widget))
                connect(option, &ShellOption::clicked, this, [this, o = *order] { submit_(o); });
            return option;
        }
    }
    return nullptr;
}

void MainWindow::build_menus() {
    QMenu* data_menu = menuBar()->addMenu(kDataMenu);
    data_menu->setObjectName("data_menu");
    struct DataItem {
        const char* caption;
        const char* keys;
        const char* name;
        Input order;
    };
    const DataItem data_items[] = {
        {kStartOverItem, "Ctrl+N", "start_over_item", StartOver{}},
        {kLoadItem, "Ctrl+O", "load_item", LoadGame{}},
        {kSaveItem, "Ctrl+S", "save_item", SaveGame{}},
        {kQuitItem, "Ctrl+Q", "quit_item", QuitGame{}},
    };
    for (const DataItem& entry : data_items) {
        // Leaving stands apart from the game's own commands.
        if (std::holds_alternative<QuitGame>(entry.order)) data_menu->addSeparator();
        QAction* item = data_menu->addAction(entry.caption);
        item->setObjectName(entry.name);
        item->setShortcut(QKeySequence(entry.keys));
        connect(item, &QAction::triggered, this, [this, order = entry.order] { submit_(order); });
    }

    QMenu* speed_menu = menuBar()->addMenu(kSpeedMenu);
    speed_menu->setObjectName("speed_menu");
    const char* const speed_names[] = {"speed_slow", "speed_rather_slow", "speed_normal",
                                       "speed_rather_fast", "speed_fast"};
    for (std::size_t i = 0; i < kAnimationSpeeds; ++i) {
        const auto choice = static_cast<AnimationSpeed>(i);
        QAction* item = speed_menu->addAction(animation_speed_caption(choice));
        item->setObjectName(speed_names[i]);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, choice] { submit_(ChooseSpeed{choice}); });
        speed_items_[i] = item;
    }
    build_view_menu();
}

// The zoom is the window's alone: it changes nothing in the game, so it is
// applied at once, even while a turn plays.
void MainWindow::build_view_menu() {
    QMenu* view_menu = menuBar()->addMenu(kViewMenu);
    view_menu->setObjectName("view_menu");
    connect(view_menu, &QMenu::aboutToShow, this, [this] { offer_fitting_zooms(); });
    for (int z = 1; z <= kMostZoom; ++z) {
        QAction* item = view_menu->addAction(zoom_caption(z));
        item->setObjectName(QStringLiteral("zoom_%1").arg(z));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, z] { choose_zoom(z); });
        zoom_items_[static_cast<std::size_t>(z - 1)] = item;
    }
    zoom_items_[0]->setShortcut(QKeySequence("Ctrl+0"));
    // Larger and smaller are keys without items of their own, as in most
    // programs. Ctrl+= is what a US keyboard sends for Ctrl++ without Shift.
    auto* larger = new QAction(this);
    larger->setObjectName("zoom_in");
    larger->setShortcuts({QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")});
    connect(larger, &QAction::triggered, this, [this] { choose_zoom(zoom_ + 1); });
    auto* smaller = new QAction(this);
    smaller->setObjectName("zoom_out");
    smaller->setShortcuts({QKeySequence("Ctrl+-")});
    connect(smaller, &QAction::triggered, this, [this] { choose_zoom(zoom_ - 1); });
    addActions({larger, smaller});
}

void MainWindow::render(const ScreenModel& screen) {
    const bool first = !shown_once_;
    for (const WidgetPlan& plan : window_layout())
        render_widget(plan, screen[plan.widget], first);
    battle_->render(screen.battle);
    // Whenever play starts anew, the keys start in the battle area; on the
    // refit screen, with the area hidden, the panel keeps them.
    if (screen.battle.keys_home != shown_.battle.keys_home) {
        if (battle_->isVisibleTo(this)) battle_->setFocus(Qt::OtherFocusReason);
        shown_.battle.keys_home = screen.battle.keys_home;
    }
    // Compared with the menu itself: Qt toggles a checkable item when it is
    // chosen, before the game has decided where the check mark goes.
    for (std::size_t i = 0; i < kAnimationSpeeds; ++i) {
        const bool checked = screen.speed_checked && index_of(*screen.speed_checked) == i;
        if (speed_items_[i]->isChecked() != checked) speed_items_[i]->setChecked(checked);
    }
    boxes_.show(screen.box);
    shown_once_ = true;
}

void MainWindow::render_widget(const WidgetPlan& plan, const WidgetState& now, bool first) {
    QWidget* w = widget(plan.widget);
    WidgetState& before = shown_[plan.widget];
    // Compared with the option itself, which a click has already checked.
    if (plan.kind == WidgetKind::ShellOption) {
        auto* option = static_cast<ShellOption*>(w);
        if (option->isChecked() != now.checked) option->setChecked(now.checked);
    }
    if (!first && now == before) return;
    if (first || now.caption != before.caption) {
        set_caption(plan.kind, w, caption_text(now.caption));
        // A label with no width of its own grows with its text.
        if (plan.kind == WidgetKind::Label && plan.box.width == 0) w->adjustSize();
    }
    if ((first || now.tint != before.tint) && plan.kind == WidgetKind::Label)
        set_text_colour(w, now.tint);
    if (first || now.spoken_name != before.spoken_name)
        w->setAccessibleName(caption_text(now.spoken_name));
    if (first || now.spoken_description != before.spoken_description) {
        if (plan.kind == WidgetKind::BattleArea)
            battle_->describe(now.spoken_description);
        else
            w->setAccessibleDescription(caption_text(now.spoken_description));
    }
    // Hiding a frame hides, and so disables, everything in it.
    if (first || now.shown != before.shown) w->setVisible(now.shown);
    before = now;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    emit closing();
    QMainWindow::closeEvent(event);
}

}  // namespace cirrovane::desktop
