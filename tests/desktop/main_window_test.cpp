#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <memory>
#include <set>

#include "platform/battle_view.h"
#include "platform/form_view.h"
#include "platform/qt_services.h"
#include "window/commands.h"
#include "window/main_window.h"

namespace cirrovane::platform {
namespace {

// The real window over the real rules, loaded as the game starts.
class Window : public ::testing::Test {
  protected:
    void SetUp() override {
        build_form(form);
        view = std::make_unique<FormView>(form, services);
        view->load();
    }

    template <class W>
    W* find(const QString& name) const {
        W* w = view->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    void show() {
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    QtServices services;
    Form1 form{services};
    std::unique_ptr<FormView> view;
};

TEST_F(Window, ControlsStandWhereTheModelPutsThem) {
    struct Case {
        const char* name;
        const char* parent;
        QRect geometry;
        QString text;
    } const cases[] = {
        {"sky", "client", {8, 0, 417, 225}, "ステージ 1"},
        {"shipablup", "client", {8, 64, 417, 161}, "船体改造･強化"},
        {"Frame2", "client", {8, 224, 417, 81}, ""},
        {"Picture1", "sky", {8, 16, 400, 200}, ""},
        {"restartbutton", "Frame2", {344, 16, 65, 25}, "最初から"},
        {"boostuse", "Frame2", {8, 16, 89, 25}, "ブースター 3"},
        {"shipablup_close", "shipablup", {88, 120, 153, 25}, "次のステージへ"},
        {"bullet(1)", "Frame2", {112, 48, 73, 12}, "飛燕弾 3"},
        {"bullet(2)", "Frame2", {112, 64, 73, 13}, "炸裂弾 3"},
        {"enhanscap", "shipablup", {256, 16, 153, 97}, "説明"},
    };
    for (const Case& c : cases) {
        const QWidget* w = find<QWidget>(c.name);
        if (w == nullptr) continue;
        EXPECT_EQ(w->parentWidget()->objectName(), c.parent) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
        QString text;
        if (auto* box = qobject_cast<const QGroupBox*>(w)) text = box->title();
        if (auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
        if (auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
        EXPECT_EQ(text, c.text) << c.name;
    }

    // Panel labels sit at their corner and take the size of their text.
    for (const char* name : {"Label1", "turnview", "view_hp", "shippntview", "view_gun"}) {
        const auto* label = find<QLabel>(name);
        EXPECT_EQ(label->size(), label->sizeHint()) << name;
    }
    EXPECT_EQ(find<QLabel>("Label1")->pos(), QPoint(112, 16));
    EXPECT_EQ(find<QLabel>("view_gun")->pos(), QPoint(272, 64));
    EXPECT_TRUE(find<QLabel>("enhanscap")->wordWrap());
    EXPECT_TRUE(find<QLabel>("Label1")->alignment() & Qt::AlignHCenter);

    EXPECT_FALSE(find<QWidget>("shipablup")->isVisibleTo(view.get()));
    EXPECT_FALSE(find<QWidget>("kettei")->isVisibleTo(view.get()));
    EXPECT_TRUE(find<QWidget>("sky")->isVisibleTo(view.get()));
}

TEST_F(Window, IsAFixedWindowWithAMenuBarOverA433By313ClientArea) {
    show();
    EXPECT_EQ(view->windowTitle(), "Cirrovane");
    EXPECT_EQ(view->centralWidget()->size(), QSize(433, 313));
    EXPECT_EQ(view->centralWidget()->y(), view->menuBar()->height());
    EXPECT_EQ(view->size(), QSize(433, view->menuBar()->height() + 313));
    EXPECT_EQ(view->minimumSize(), view->maximumSize());
    const Qt::WindowFlags flags = view->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(view->windowIcon().isNull());

    const QList<QAction*> menus = view->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "データ");
    EXPECT_EQ(menus[1]->text(), "速度");
    QStringList dat, speed;
    for (QAction* a : menus[0]->menu()->actions())
        dat << a->text();
    for (QAction* a : menus[1]->menu()->actions())
        speed << a->text() + (a->isChecked() ? "*" : "");
    EXPECT_EQ(dat, QStringList({"最初から", "読　込", "保　存"}));
    EXPECT_EQ(speed, QStringList({"遅", "やや遅", "普通*", "やや速", "速"}));
}

TEST_F(Window, FontsComeFromTheModelInPixelsWithJapaneseFromTheJapaneseFont) {
    const QFont frame = find<QGroupBox>("sky")->font();
    EXPECT_EQ(frame.pixelSize(), 12);
    EXPECT_TRUE(frame.bold());
    EXPECT_EQ(QFontInfo(frame).family(), "IPAPGothic");

    const QFont prompt = find<QLabel>("Label1")->font();
    EXPECT_EQ(prompt.pixelSize(), 12);
    EXPECT_TRUE(prompt.bold());
    EXPECT_EQ(find<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // A control in a bold frame keeps the plain default font, and the default
    // font takes Japanese from the Japanese font.
    const QFont plain = find<QPushButton>("hienup")->font();
    EXPECT_FALSE(plain.bold());
    EXPECT_EQ(plain.pixelSize(), 12);
    EXPECT_TRUE(plain.families().contains("IPAPGothic"));
    EXPECT_FALSE(find<QLabel>("view_hp")->font().bold());
}

TEST_F(Window, ShowsWhatHandlersChange) {
    view->dispatch([&] {
        form.ui.sky.visible = false;
        form.ui.shipablup.visible = true;
        form.ui.kettei.visible = true;
        form.ui.turnview.caption = "ターン 12";
        form.ui.enhanscap.caption = "一行目\r\n二行目";
        form.ui.bullet(1).caption = "飛燕弾 0";
    });
    EXPECT_FALSE(find<QWidget>("sky")->isVisibleTo(view.get()));
    EXPECT_FALSE(find<QWidget>("Picture1")->isVisibleTo(view.get()))
        << "hiding a frame hides what it holds";
    EXPECT_TRUE(find<QWidget>("shipablup")->isVisibleTo(view.get()));
    EXPECT_TRUE(find<QWidget>("kettei")->isVisibleTo(view.get()));
    const auto* turn = find<QLabel>("turnview");
    EXPECT_EQ(turn->text(), "ターン 12");
    EXPECT_EQ(turn->size(), turn->sizeHint()) << "a label grows with its text";
    EXPECT_EQ(find<QLabel>("enhanscap")->text(), "一行目\n二行目");
    EXPECT_EQ(find<QRadioButton>("bullet(1)")->text(), "飛燕弾 0");
}

TEST_F(Window, TheModelDecidesTheCheckMarksOfTheSpeedMenu) {
    QAction* fast = find<QAction>("speed(4)");
    fast->trigger();
    EXPECT_TRUE(form.ui.speed(4).checked);
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(find<QAction>(QStringLiteral("speed(%1)").arg(i))->isChecked(), i == 4) << i;

    // A handler that leaves the marks alone: Qt's own toggle is undone.
    for (MenuItem& item : form.ui.speed)
        item.indexed_click = [](Form1&, int) {};
    find<QAction>("speed(0)")->trigger();
    EXPECT_FALSE(find<QAction>("speed(0)")->isChecked());
    fast->trigger();
    EXPECT_TRUE(fast->isChecked());
}

TEST_F(Window, ClickingAnOptionButtonGoesThroughTheModel) {
    show();
    auto* burst = find<QRadioButton>("bullet(2)");
    QTest::mouseClick(burst, Qt::LeftButton, {}, QPoint(5, burst->height() / 2));
    EXPECT_TRUE(form.ui.bullet(2).value);
    EXPECT_FALSE(form.ui.bullet(0).value);
    EXPECT_EQ(form.st.bullet_kind, 2);
    EXPECT_TRUE(burst->isChecked());
    EXPECT_FALSE(find<QRadioButton>("bullet(0)")->isChecked());

    // Out of stock: the handler puts the choice back on the normal shell.
    form.st.ammo[1] = 0;
    auto* swallow = find<QRadioButton>("bullet(1)");
    QTest::mouseClick(swallow, Qt::LeftButton, {}, QPoint(5, swallow->height() / 2));
    EXPECT_FALSE(swallow->isChecked());
    EXPECT_FALSE(burst->isChecked());
    EXPECT_TRUE(find<QRadioButton>("bullet(0)")->isChecked());
}

// What the battle area's mouse handlers last received.
struct MouseCall {
    int button = -1, shift = -1;
    float x = 0, y = 0;
};
MouseCall g_down, g_move;

TEST_F(Window, MouseEventsReachTheModelInBattleAreaPixels) {
    show();
    form.ui.Picture1.mouse_down = [](Form1&, int b, int s, float x, float y) {
        g_down = {b, s, x, y};
    };
    form.ui.Picture1.mouse_move = [](Form1&, int b, int s, float x, float y) {
        g_move = {b, s, x, y};
    };
    BattleView* battle = view->battle_view();
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        QPoint at;
        int button_code, shift_code;
    } const cases[] = {
        {Qt::LeftButton, {}, {123, 45}, 1, 0},
        {Qt::RightButton, Qt::ShiftModifier, {1, 1}, 2, 1},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, {399, 199}, 4, 6},
    };
    for (const Case& c : cases) {
        g_down = {};
        QTest::mousePress(battle, c.button, c.modifiers, c.at);
        QTest::mouseRelease(battle, c.button, c.modifiers, c.at);
        EXPECT_EQ(g_down.button, c.button_code);
        EXPECT_EQ(g_down.shift, c.shift_code);
        EXPECT_EQ(g_down.x, c.at.x());
        EXPECT_EQ(g_down.y, c.at.y());
    }
    QTest::mouseMove(battle, QPoint(200, 100));
    EXPECT_EQ(g_move.button, 0);
    EXPECT_EQ(g_move.x, 200);
    EXPECT_EQ(g_move.y, 100);
}

TEST_F(Window, TheDispatcherRunsOneHandlerAtATime) {
    int inner_runs = 0;
    view->dispatch([&] {
        EXPECT_TRUE(view->handler_running());
        view->dispatch([&] { ++inner_runs; });
    });
    EXPECT_EQ(inner_runs, 0);
    EXPECT_FALSE(view->handler_running());
    view->dispatch([&] { ++inner_runs; });
    EXPECT_EQ(inner_runs, 1);
}

TEST_F(Window, TheQuitButtonClosesTheWindowOnceItsHandlerReturns) {
    show();
    bool after_close_request = false;
    view->dispatch([&] {
        game_end_click(form);
        EXPECT_TRUE(view->isVisible()) << "the handler finishes first";
        after_close_request = true;
    });
    EXPECT_TRUE(after_close_request);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(Window, TheQuitButtonEndsTheProgram) {
    show();
    // Closing the last window ends the application's event loop, and so main.
    QTimer::singleShot(0, view.get(), [&] {
        QTest::mouseClick(find<QPushButton>("game_endbutton"), Qt::LeftButton);
    });
    QTimer give_up;
    QObject::connect(&give_up, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    give_up.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(Window, AClosedWindowUnwindsAPausingHandler) {
    show();
    bool resumed = false;
    view->dispatch([&] {
        // The request arrives while the handler waits in a pause.
        QTimer::singleShot(0, view.get(), &QWidget::close);
        form.sys.pause(60000);
        resumed = true;
    });
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(services.closing());
    EXPECT_FALSE(view->isVisible());
}

// The battle area as the screen shows it, read back from the window's backing
// store after the event loop has painted it.
class BattleArea : public Window {
  protected:
    void SetUp() override {
        Window::SetUp();
        // A fixed scene: two ships apart from each other, no labels.
        view->dispatch([&] {
            for (int s = 0; s <= 5; ++s) {
                form.ui.ship(s).visible = s <= 1;
                form.ui.shipno2(s).visible = false;
            }
            place(0, 40, 40);
            place(1, 300, 120);
        });
        show();
    }

    void place(int s, float left, float top) {
        form.ui.ship(s).left = left;
        form.ui.ship(s).top = top;
    }

    // A pause paints what the handler changed, as it does during an animation.
    void pause_painting() {
        view->dispatch([&] { form.sys.pause(0); });
    }

    QImage screen() const {
        // The offscreen platform's screen grab leaves out the scale factor, so a
        // scaled run renders the window instead.
        const QPixmap shot = view->devicePixelRatio() == 1
                                 ? view->screen()->grabWindow(view->winId())
                                 : view->grab();
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Device pixels of the battle area covering its logical rectangle r.
    QRect device(const QImage& shot, const QRect& r) const {
        const QPoint origin = view->battle_view()->mapTo(view.get(), r.topLeft());
        const qreal dpr = shot.devicePixelRatio();
        const QPoint a(std::lround(origin.x() * dpr), std::lround(origin.y() * dpr));
        const QPoint b(std::lround((origin.x() + r.width()) * dpr),
                       std::lround((origin.y() + r.height()) * dpr));
        return QRect(a, b - QPoint(1, 1));
    }

    // Checks that the screen shows the picture crisply at (left, top): at a
    // whole scale each picture pixel is a solid block; at any scale no colour
    // appears that the picture does not hold.
    void expect_picture_at(const QImage& shot, const std::string& key, QPoint at) {
        const QImage picture =
            services.pictures().pixmap(key).toImage().convertToFormat(QImage::Format_RGB32);
        const qreal dpr = shot.devicePixelRatio();
        std::set<QRgb> palette;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                palette.insert(picture.pixel(x, y));
        const bool whole = dpr == std::floor(dpr);
        int wrong = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRect block = device(shot, QRect(at + QPoint(x, y), QSize(1, 1)));
                for (int dy = block.top(); dy <= block.bottom(); ++dy) {
                    for (int dx = block.left(); dx <= block.right(); ++dx) {
                        const QRgb seen = shot.pixel(dx, dy);
                        if (whole ? seen != picture.pixel(x, y) : !palette.count(seen)) ++wrong;
                    }
                }
            }
        }
        EXPECT_EQ(wrong, 0) << key << " at " << at.x() << "," << at.y() << " scale " << dpr;
    }

    int sky_pixels(const QImage& shot, const QRect& r) const {
        const QRect d = device(shot, r);
        int n = 0;
        for (int y = d.top(); y <= d.bottom(); ++y)
            for (int x = d.left(); x <= d.right(); ++x)
                n += shot.pixel(x, y) == qRgb(224, 240, 255);
        return n;
    }
};

TEST_F(BattleArea, PaintsTheSkyAndTheShipsWhereTheModelPutsThem) {
    const QImage shot = screen();
    const QRect corner(0, 0, 30, 30);
    EXPECT_EQ(sky_pixels(shot, corner),
              device(shot, corner).width() * device(shot, corner).height());
    expect_picture_at(shot, form.ui.ship(0).picture, {40, 40});
    expect_picture_at(shot, form.ui.ship(1).picture, {300, 120});
}

TEST_F(BattleArea, AMoveRepaintsBothTheOldAndTheNewPlace) {
    place(0, 100, 150);
    form.ui.ball(3).visible = true;
    form.ui.ball(3).left = 200;
    form.ui.ball(3).top = 20;
    pause_painting();
    const QImage shot = screen();
    const QRect old_place(40, 40, 16, 16);
    EXPECT_EQ(sky_pixels(shot, old_place),
              device(shot, old_place).width() * device(shot, old_place).height())
        << "no trace is left where the ship was";
    expect_picture_at(shot, form.ui.ship(0).picture, {100, 150});
    expect_picture_at(shot, form.ui.ball(3).picture, {200, 20});
}

TEST_F(BattleArea, LabelsAndTheLineAreDrawnInTheirColours) {
    view->dispatch([&] {
        form.ui.Line1 = {"Line1", 20, 180, 380, 180, kRed, 2};
        form.ui.gameover.caption = "Stage 1 Clear!! +110\r\nAll Bonus +10\r\n";
        form.ui.gameover.visible = true;
        form.sys.refresh();
    });
    const QImage shot = screen();
    const auto count = [&](QRect r, QRgb colour) {
        const QRect d = device(shot, r);
        int n = 0;
        for (int y = d.top(); y <= d.bottom(); ++y)
            for (int x = d.left(); x <= d.right(); ++x)
                n += shot.pixel(x, y) == colour;
        return n;
    };
    const qreal dpr = shot.devicePixelRatio();
    EXPECT_GE(count({20, 178, 360, 4}, qRgb(255, 0, 0)), std::lround(360 * 2 * dpr * dpr) * 9 / 10);
    // The board's lines stack below its top-left corner at (160, 96).
    EXPECT_GT(count({160, 96, 200, 16}, qRgb(0, 0, 0)), 0);
    EXPECT_GT(count({160, 112, 200, 16}, qRgb(0, 0, 0)), 0);
    EXPECT_EQ(count({150, 86, 10, 60}, qRgb(0, 0, 0)), 0) << "nothing left of the board";
}

}  // namespace
}  // namespace cirrovane::platform
