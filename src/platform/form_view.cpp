#include "platform/form_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <utility>

#include "platform/app_setup.h"
#include "platform/battle_view.h"
#include "platform/prompt_report.h"
#include "platform/qt_services.h"

namespace cirrovane::platform {

namespace {

constexpr std::array<Frame Controls::*, 3> kFrames{&Controls::sky, &Controls::shipablup,
                                                   &Controls::Frame2};

constexpr std::array<Button Controls::*, 16> kButtons{
    &Controls::hienup,   &Controls::sakuup,    &Controls::boostup,       &Controls::repkitup,
    &Controls::hpup,     &Controls::fuelup,    &Controls::spdup,         &Controls::shipablup_close,
    &Controls::powup,    &Controls::rngup,     &Controls::gunup,         &Controls::kettei,
    &Controls::boostuse, &Controls::repairkit, &Controls::restartbutton, &Controls::game_endbutton};

constexpr std::array<Label Controls::*, 10> kLabels{
    &Controls::enhanscap, &Controls::Label1,   &Controls::turnview,    &Controls::view_hp,
    &Controls::view_fuel, &Controls::view_spd, &Controls::shippntview, &Controls::view_pow,
    &Controls::view_rng,  &Controls::view_gun};

constexpr std::array<MenuItem Controls::*, 3> kDatItems{&Controls::restartgame, &Controls::loaddata,
                                                        &Controls::savedata};

int px(float v) { return static_cast<int>(std::lround(v)); }

QRect rect_of(const Control& c) { return QRect(px(c.left), px(c.top), px(c.width), px(c.height)); }

bool same_place(const Control& a, const Control& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

QString text_of(const std::string& s) { return QString::fromStdString(s); }

// What assistive technology calls a frame or a label while its caption is
// empty, as the bottom panel's frame always is and the refit description is
// after a purchase. With a caption, the caption is the name.
QString name_when_empty(const std::string& control) {
    static constexpr std::pair<const char*, const char*> kNames[] = {
        {"sky", "戦闘"},          {"shipablup", "船体改造･強化"},
        {"Frame2", "操作パネル"}, {"enhanscap", "改造の説明"},
        {"Label1", "指令"},       {"turnview", "ターン"},
        {"view_hp", "耐久"},      {"view_fuel", "燃料"},
        {"view_spd", "船速"},     {"shippntview", "得点"},
        {"view_pow", "威力"},     {"view_rng", "射程"},
        {"view_gun", "砲数"},
    };
    for (const auto& [name, spoken] : kNames)
        if (control == name) return QString::fromUtf8(spoken);
    return QString();
}

void push_menu_item(QAction* action, const MenuItem& now, const MenuItem& before, bool all) {
    if (all || now.caption != before.caption) action->setText(text_of(now.caption));
    // Compared with the action itself: Qt toggles a checkable item when it is
    // clicked, before the handler has decided where the check mark goes.
    if (action->isCheckable() && action->isChecked() != now.checked)
        action->setChecked(now.checked);
}

}  // namespace

FormView::FormView(Form1& form, QtServices& services) : form_(form), services_(services) {
    // A fixed single border: a title, a system menu and a close box, no
    // maximise or minimise buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    build();
    services_.attach(this);
    sync();
    // The window takes exactly the menu bar and the fixed client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

FormView::~FormView() { services_.attach(nullptr); }

QWidget* FormView::container(Parent parent) const {
    switch (parent) {
        case Parent::Sky:
            return frames_[0];
        case Parent::Shipablup:
            return frames_[1];
        case Parent::Frame2:
            return frames_[2];
        case Parent::Picture1:
            return battle_;
        case Parent::Form:
            break;
    }
    return client_;
}

void FormView::build() {
    const Controls& ui = form_.ui;
    client_ = new QWidget(this);
    client_->setObjectName("client");
    setCentralWidget(client_);
    const QFont plain = font_for(Font{});

    for (std::size_t i = 0; i < kFrames.size(); ++i) {
        const Frame& f = ui.*kFrames[i];
        frames_[i] = new QGroupBox(container(f.parent));
        frames_[i]->setObjectName(text_of(f.name));
    }

    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const Button& b = ui.*kButtons[i];
        auto* w = new QPushButton(container(b.parent));
        w->setObjectName(text_of(b.name));
        w->setFont(plain);
        connect(w, &QPushButton::clicked, this, [this, member = kButtons[i]] {
            if (ClickHandler h = (form_.ui.*member).click) dispatch([&] { h(form_); });
        });
        buttons_[i] = w;
    }

    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const Label& l = ui.*kLabels[i];
        auto* w = new QLabel(container(l.parent));
        w->setObjectName(text_of(l.name));
        w->setTextFormat(Qt::PlainText);
        labels_[i] = w;
    }

    for (int i = 0; i <= 2; ++i) {
        const OptionButton& b = ui.bullet(i);
        auto* w = new QRadioButton(container(b.parent));
        w->setObjectName(QStringLiteral("%1(%2)").arg(text_of(b.name)).arg(i));
        w->setFont(plain);
        // The model keeps the group's choice and sync shows it. The buttons stay
        // one exclusive group all the same, so that assistive technology reads
        // them as radio buttons, Tab stops at the group once and the arrow
        // keys choose within it, each choice a click through the model.
        w->setAutoExclusive(true);
        connect(w, &QRadioButton::clicked, this,
                [this, i] { dispatch([this, i] { select_bullet(form_, i); }); });
        bullets_[static_cast<std::size_t>(i)] = w;
    }

    // Tab walks the panel as it reads, column by column: the booster and the
    // repair kits, the shell choice, then restart and quit.
    const auto button_of = [this](Button Controls::*member) -> QWidget* {
        for (std::size_t i = 0; i < kButtons.size(); ++i)
            if (kButtons[i] == member) return buttons_[i];
        return nullptr;
    };
    QWidget* previous = button_of(&Controls::repairkit);
    for (QWidget* next : {static_cast<QWidget*>(bullets_[0]), static_cast<QWidget*>(bullets_[1]),
                          static_cast<QWidget*>(bullets_[2]), button_of(&Controls::restartbutton),
                          button_of(&Controls::game_endbutton)}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // The battle area is made last, so that it comes last in the tab order and
    // the window still opens with the focus on the first button of the panel.
    battle_ = new BattleView(ui, services_.pictures(), container(ui.Picture1.parent));
    connect(battle_, &BattleView::pressed, this, [this](int button, int shift, float x, float y) {
        if (MouseHandler h = form_.ui.Picture1.mouse_down)
            dispatch([&] { h(form_, button, shift, x, y); });
    });
    connect(battle_, &BattleView::moved, this, [this](int button, int shift, float x, float y) {
        if (MouseHandler h = form_.ui.Picture1.mouse_move)
            dispatch([&] { h(form_, button, shift, x, y); });
    });

    const auto activate = [this](const MenuItem& item) {
        if (IndexedClickHandler h = item.indexed_click)
            dispatch([&] { h(form_, item.index); });
        else if (ClickHandler c = item.click)
            dispatch([&] { c(form_); });
    };
    dat_menu_ = menuBar()->addMenu(QString());
    dat_menu_->setObjectName("dat");
    for (std::size_t i = 0; i < kDatItems.size(); ++i) {
        dat_items_[i] = dat_menu_->addAction(QString());
        dat_items_[i]->setObjectName(text_of((ui.*kDatItems[i]).name));
        connect(dat_items_[i], &QAction::triggered, this,
                [this, activate, member = kDatItems[i]] { activate(form_.ui.*member); });
    }
    sokudo_menu_ = menuBar()->addMenu(QString());
    sokudo_menu_->setObjectName("sokudo");
    for (int i = 0; i <= 4; ++i) {
        QAction* a = sokudo_menu_->addAction(QString());
        a->setObjectName(QStringLiteral("%1(%2)").arg(text_of(ui.speed(i).name)).arg(i));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, activate, i] { activate(form_.ui.speed(i)); });
        speed_items_[static_cast<std::size_t>(i)] = a;
    }
}

void FormView::touched(QWidget* widget, const QRect& before) {
    QWidget* parent = widget->parentWidget();
    const QPoint offset = parent == client_ ? QPoint() : parent->mapTo(client_, QPoint());
    unpainted_ += before.translated(offset);
    unpainted_ += widget->geometry().translated(offset);
}

void FormView::sync() {
    const Controls& ui = form_.ui;
    const bool all = !pushed_once_;

    if (all || ui.caption != pushed_.caption) setWindowTitle(text_of(ui.caption));
    if (all || ui.icon != pushed_.icon) setWindowIcon(QIcon(services_.pictures().pixmap(ui.icon)));
    if (all || ui.client_width != pushed_.client_width || ui.client_height != pushed_.client_height)
        client_->setFixedSize(px(ui.client_width), px(ui.client_height));
    if (all || ui.dat_caption != pushed_.dat_caption) dat_menu_->setTitle(text_of(ui.dat_caption));
    if (all || ui.sokudo_caption != pushed_.sokudo_caption)
        sokudo_menu_->setTitle(text_of(ui.sokudo_caption));
    for (std::size_t i = 0; i < kDatItems.size(); ++i)
        push_menu_item(dat_items_[i], ui.*kDatItems[i], pushed_.*kDatItems[i], all);
    for (int i = 0; i <= 4; ++i)
        push_menu_item(speed_items_[static_cast<std::size_t>(i)], ui.speed(i), pushed_.speed(i),
                       all);
    // Remembered, so that the next sync pushes only what changes: setting the
    // same icon again would send it to the display at every frame.
    pushed_.caption = ui.caption;
    pushed_.icon = ui.icon;
    pushed_.client_width = ui.client_width;
    pushed_.client_height = ui.client_height;
    pushed_.dat_caption = ui.dat_caption;
    pushed_.sokudo_caption = ui.sokudo_caption;
    for (std::size_t i = 0; i < kDatItems.size(); ++i)
        pushed_.*kDatItems[i] = ui.*kDatItems[i];
    pushed_.speed = ui.speed;

    for (std::size_t i = 0; i < kFrames.size(); ++i) {
        const Frame& now = ui.*kFrames[i];
        Frame& before = pushed_.*kFrames[i];
        if (!all && now == before) continue;
        QGroupBox* w = frames_[i];
        const QRect old = w->geometry();
        if (all || now.caption != before.caption) {
            w->setTitle(text_of(now.caption));
            w->setAccessibleName(now.caption.empty() ? name_when_empty(now.name) : QString());
        }
        if (all || now.font != before.font) w->setFont(font_for(now.font));
        if (all || !same_place(now, before)) w->setGeometry(rect_of(now));
        // Hiding a frame hides, and so disables, everything in it.
        if (all || now.visible != before.visible) w->setVisible(now.visible);
        touched(w, old);
        before = now;
    }

    battle_->sync();

    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const Button& now = ui.*kButtons[i];
        Button& before = pushed_.*kButtons[i];
        if (!all && now == before) continue;
        QPushButton* w = buttons_[i];
        const QRect old = w->geometry();
        if (all || now.caption != before.caption) w->setText(text_of(now.caption));
        if (all || !same_place(now, before)) w->setGeometry(rect_of(now));
        if (all || now.visible != before.visible) w->setVisible(now.visible);
        touched(w, old);
        before = now;
    }

    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const Label& now = ui.*kLabels[i];
        Label& before = pushed_.*kLabels[i];
        if (!all && now == before) continue;
        QLabel* w = labels_[i];
        const QRect old = w->geometry();
        bool relayout = all || now.auto_size != before.auto_size || !same_place(now, before);
        if (all || now.font != before.font) {
            w->setFont(font_for(now.font));
            relayout = true;
        }
        if (all || now.fore_color != before.fore_color) {
            QPalette palette = w->palette();
            const QColor colour(now.fore_color.r, now.fore_color.g, now.fore_color.b);
            palette.setColor(QPalette::Active, QPalette::WindowText, colour);
            palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
            w->setPalette(palette);
            // Red is how the panel warns, of low durability or fuel; a
            // screen reader says so in words.
            w->setAccessibleDescription(now.fore_color == kRed ? QStringLiteral("警告")
                                                               : QString());
        }
        if (all || now.align != before.align)
            w->setAlignment(Qt::AlignTop |
                            (now.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
        if (all || now.word_wrap != before.word_wrap) {
            w->setWordWrap(now.word_wrap);
            relayout = true;
        }
        if (all || now.enabled != before.enabled) w->setEnabled(now.enabled);
        if (all || now.caption != before.caption) {
            w->setText(caption_text(now.caption));
            if (kLabels[i] == &Controls::Label1) report_prompt_if_asked("prompt", now.caption);
            w->setAccessibleName(now.caption.empty() ? name_when_empty(now.name) : QString());
            relayout = true;
        }
        if (relayout) {
            if (now.auto_size) {
                w->move(px(now.left), px(now.top));
                w->adjustSize();
            } else {
                w->setGeometry(rect_of(now));
            }
        }
        if (all || now.visible != before.visible) w->setVisible(now.visible);
        touched(w, old);
        before = now;
    }

    for (int i = 0; i <= 2; ++i) {
        const OptionButton& now = ui.bullet(i);
        OptionButton& before = pushed_.bullet(i);
        QRadioButton* w = bullets_[static_cast<std::size_t>(i)];
        // Compared with the button itself, which a click has already toggled.
        if (!all && now == before && w->isChecked() == now.value) continue;
        const QRect old = w->geometry();
        if (all || now.caption != before.caption) w->setText(text_of(now.caption));
        if (all || !same_place(now, before)) w->setGeometry(rect_of(now));
        if (all || now.visible != before.visible) w->setVisible(now.visible);
        if (w->isChecked() != now.value) w->setChecked(now.value);
        touched(w, old);
        before = now;
    }

    pushed_once_ = true;
}

void FormView::paint_now() {
    sync();
    if (!unpainted_.isEmpty()) client_->repaint(unpainted_);
    unpainted_ = QRegion();
    battle_->paint_now();
}

void FormView::dispatch(const std::function<void()>& handler) {
    // Input is held back while a handler pauses, so this is only a safeguard.
    if (handler_running_ || services_.closing()) return;
    handler_running_ = true;
    services_.handler_started();
    // Whatever an earlier handler changed has been painted by the event loop.
    unpainted_ = QRegion();
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{handler_running_};
    try {
        handler();
    } catch (const WindowClosing&) {
        // The handler has unwound; the window closes below.
        report_prompt_if_asked("interrupted", form_.ui.Label1.caption);
    }
    handler_running_ = false;
    if (services_.closing()) {
        close();
        return;
    }
    sync();
}

void FormView::load() {
    dispatch([this] {
        if (form_.load != nullptr) form_.load(form_);
    });
}

void FormView::close_when_idle() {
    if (!handler_running_) close();
}

void FormView::closeEvent(QCloseEvent* event) {
    services_.mark_closing();
    if (handler_running_) {
        // The running handler unwinds first; the dispatcher then closes.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace cirrovane::platform
