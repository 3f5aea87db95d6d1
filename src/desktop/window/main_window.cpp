#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "look/app_setup.h"
#include "screen/compose.h"
#include "window/battle_area.h"
#include "window/key_repeats.h"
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

MainWindow::MainWindow(LiveGame& game)
    : game_(game), boxes_(this, [this](bool yes) { game_.answer(yes); }) {
    // A fixed single border: a title, a system menu and a close box, no
    // maximise or minimise buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(kWindowTitle);
    client_ = new QWidget(this);
    client_->setObjectName("client");
    setCentralWidget(client_);
    build_widgets();
    build_menus();
    // A held key's repeats of a menu's key go no further than Qt's own mark
    // would take them: the key's item decides.
    qApp->installEventFilter(new KeyRepeats(this, [](const QKeyEvent& key) {
        if (!(key.modifiers() & Qt::ControlModifier) || key.key() <= 0 || key.key() >= 0x80)
            return false;
        const std::optional<MenuItem> item = item_for_key(static_cast<char>(key.key()));
        return item && !acts_when_repeated(key_use(*item));
    }));
    set_zoom(1);
    render(initial_screen(), MenuStates{});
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
        return Room{size.width(), size.height()};
    });
}

int MainWindow::first_zoom() const {
    const QScreen* on = screen();
    if (on == nullptr) return 1;
    const QSize available = on->availableGeometry().size();
    const QSize one = size_at(1);
    return cirrovane::first_zoom({available.width(), available.height()},
                                 {one.width(), one.height()});
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!watching_screen_ && windowHandle() != nullptr) {
        watching_screen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { emit room_changed(); });
    }
    emit room_changed();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) emit minimised(isMinimized());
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
            battle_ = new BattleArea(parent);
            connect(battle_, &BattleArea::pointed, this, [this](PointerEvent event, QPointF at) {
                game_.pointer(event, PointerKind::Mouse,
                              {static_cast<float>(at.x()), static_cast<float>(at.y())});
            });
            connect(battle_, &BattleArea::key_pressed, this,
                    [this](BattleKey key, bool shift, bool repeated) {
                        game_.battle_key(key, shift, repeated);
                    });
            return battle_;
        case WidgetKind::Button: {
            auto* button = new QPushButton(parent);
            // Enter presses a focused button, as Space does; in a main window
            // Qt leaves Enter to the window otherwise.
            button->setAutoDefault(true);
            button->installEventFilter(this);
            connect(button, &QPushButton::clicked, this,
                    [this, w = plan.widget] { game_.press(w); });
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
            connect(option, &ShellOption::clicked, this,
                    [this, w = plan.widget] { game_.press(w); });
            return option;
        }
    }
    return nullptr;
}

// The view's factors are applied at once, even while a turn plays: they
// change nothing in the game. Larger and smaller are keys without items of
// their own, as in most programs.
void MainWindow::build_menus() {
    std::array<QMenu*, 3> menus{};
    for (const MenuPlan& plan : menu_bar()) {
        QMenu* menu = menuBar()->addMenu(plan.caption);
        menu->setObjectName(plan.object_name);
        menus[index_of(plan.menu)] = menu;
        if (plan.menu == Menu::View)
            connect(menu, &QMenu::aboutToShow, this, [this] { emit room_changed(); });
    }
    for (const MenuItemPlan& plan : menu_items()) {
        // The save is a file the player sees: nothing to move to and from one.
        if (plan.file_transfer) continue;
        QMenu* menu = menus[index_of(plan.menu)];
        QAction* action = nullptr;
        if (plan.caption[0] == '\0') {
            action = new QAction(this);
            addAction(action);
        } else {
            if (plan.separated) menu->addSeparator();
            action = menu->addAction(plan.caption);
        }
        action->setObjectName(plan.object_name);
        action->setCheckable(plan.checkable);
        QList<QKeySequence> keys;
        for (const char key : plan.keys)
            if (key != 0) keys << QKeySequence(QStringLiteral("Ctrl+%1").arg(QChar(key)));
        action->setShortcuts(keys);
        // Qt repeats a held shortcut unless told otherwise.
        action->setAutoRepeat(acts_when_repeated(key_use(plan.item)));
        connect(action, &QAction::triggered, this,
                [this, item = plan.item] { game_.choose(item); });
        actions_[index_of(plan.item)] = action;
    }
}

void MainWindow::render(const ScreenModel& screen, const MenuStates& menus) {
    const bool first = !shown_once_;
    // The window's keys, even while a box has them: a box gives them back.
    const QWidget* had_keys = focusWidget();
    for (const WidgetPlan& plan : window_layout())
        render_widget(plan, screen[plan.widget], first);
    battle_->render(screen.battle);
    // Whenever play starts anew, the keys start in the battle area; on the
    // refit screen, with the area hidden, they go on to the refit panel.
    const bool home = screen.battle.keys_home != shown_.battle.keys_home;
    shown_.battle.keys_home = screen.battle.keys_home;
    if (home && battle_->isVisibleTo(this))
        battle_->setFocus(Qt::OtherFocusReason);
    else if (had_keys != nullptr && !had_keys->isVisibleTo(this))
        move_keys_on(screen, had_keys);
    render_menus(menus);
    boxes_.show(screen.box);
    shown_once_ = true;
}

// Qt moves the keys on as soon as their control is hidden, in the middle of
// showing the screen, before the panel that takes its place is shown: the
// game's own choice is made once the whole screen shows.
void MainWindow::move_keys_on(const ScreenModel& screen, const QWidget* hidden) {
    for (const WidgetPlan& plan : window_layout()) {
        if (widget(plan.widget) != hidden) continue;
        widget(keys_after(screen, plan.widget))->setFocus(Qt::OtherFocusReason);
        return;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            for (const WidgetPlan& plan : window_layout()) {
                if (widget(plan.widget) != watched) continue;
                game_.press_key(plan.widget, key->isAutoRepeat());
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Compared with the menu itself: Qt toggles a checkable item when it is
// chosen, before the game has decided where the check mark goes.
void MainWindow::render_menus(const MenuStates& menus) {
    for (std::size_t i = 0; i < kMenuItems; ++i) {
        QAction* action = actions_[i];
        if (action == nullptr) continue;
        if (action->isCheckable() && action->isChecked() != menus[i].checked)
            action->setChecked(menus[i].checked);
        if (action->isEnabled() != menus[i].enabled) action->setEnabled(menus[i].enabled);
    }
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
