#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "game_window.h"
#include "window/battle_area.h"

namespace cirrovane::desktop::testing {
namespace {

class Keyboard : public GameWindow {
  protected:
    void SetUp() override {
        GameWindow::SetUp();
        show();
        QApplication::setActiveWindow(&window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    QWidget* area() const { return window().battle_area(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(area(), key, mods); }
    Point ship() const {
        const Ship& s = cirrovane::player(session().state());
        return {s.x, s.y};
    }
    Point cursor() const { return session().ui().cursor; }
    // A menu key, pressed once the window is active again after any box.
    void menu_key(Qt::Key key) {
        QApplication::setActiveWindow(&window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        QTest::keyClick(&window(), key, Qt::ControlModifier);
    }
};

TEST_F(Keyboard, AClickFocusesTheAreaAndItsKeysGiveEveryOrder) {
    widget(Widget::Quit)->setFocus();
    ASSERT_FALSE(area()->hasFocus());
    click_battle(player());
    EXPECT_TRUE(area()->hasFocus()) << "a click gives the area the focus";
    ASSERT_EQ(session().state().phase, Phase::Attack);

    const Point from = cursor();
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(cursor(), (Point{from.x + 2, from.y - 10}));
    EXPECT_EQ(session().ui().line.tint, Tint::Red) << "the aim follows the cursor";
    press(Qt::Key_Space);
    ASSERT_TRUE(session().playing());

    // Keys pressed during the turn wait for its end, then start from the ship.
    press(Qt::Key_Left, Qt::ShiftModifier);
    press(Qt::Key_Return);
    EXPECT_EQ(session().waiting_inputs(), 2u);
    finish_turn();
    const Point at = ship();
    EXPECT_EQ(session().state().phase, Phase::Attack);
    EXPECT_EQ(cirrovane::player(session().state()).dest_x, std::max(0.0f, at.x - 10));
    press(Qt::Key_Down);
    press(Qt::Key_Enter);  // the keypad's
    EXPECT_TRUE(session().playing());
}

// The keys start where play starts, wherever the player had taken the
// focus: at the start, after a turn, on the next stage after a load, and after
// starting over. The window's focus is where its keys go once it is active.
TEST_F(Keyboard, TheBattleAreaTakesTheFocusWheneverPlayStartsAnew) {
    EXPECT_TRUE(area()->hasFocus()) << "at the start";
    const auto keys_in_area = [this] { return window().focusWidget() == area(); };
    const auto away = [this, &keys_in_area] {
        widget(Widget::UseRepairKit)->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(keys_in_area());
    };
    begin_turn();
    away();
    finish_turn();
    EXPECT_TRUE(keys_in_area()) << "after a turn";

    away();
    QByteArray stage_seven;
    for (const char* line : {"7", "250", "45", "35", "200", "3", "12", "4", "0", "10", "2", "1234",
                             "6", "5", "1", "8", "9"})
        stage_seven += QByteArray(line) + "\r\n";
    load_game(stage_seven);
    ASSERT_TRUE(shown(Widget::RefitPanel));
    EXPECT_FALSE(keys_in_area()) << "hidden on the refit screen";
    click(Widget::NextStage);
    EXPECT_TRUE(keys_in_area()) << "on the next stage";

    away();
    QTest::keyClick(&window(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(keys_in_area()) << "after starting over";
}

// When the control that has the keys is hidden, they go on to the next
// control in the window's order that shows: from the battle area to the
// refit screen's first button, and from 決定 to ブースター. A box gives them
// back to where they were.
TEST_F(Keyboard, TheKeysGoOnToTheNextControlWhenTheirsIsHidden) {
    const auto keys_on = [this] { return window().focusWidget(); };
    // The player and the flagship on one point, the escort far off; a ship
    // whose every hit sinks a stage-1 enemy.
    const float x100 = 50.5f / 300, x340 = 290.5f / 300, y100 = 0.505f;
    random.draws = {x100, y100, 0, x100, y100, 0, 0, 0, 0, 0, x340, y100, 0, 0, 0, 0, 0};
    load_game(
        "1\r\n100\r\n200\r\n30\r\n160\r\n1\r\n30\r\n3\r\n3\r\n3\r\n3\r\n0\r\n"
        "0\r\n0\r\n0\r\n0\r\n0\r\n");
    ASSERT_TRUE(shown(Widget::RefitPanel));
    EXPECT_EQ(keys_on(), widget(Widget::BuySwallowShell)) << "after a load";
    QTest::keyClick(widget(Widget::NextStage), Qt::Key_Space);
    EXPECT_EQ(keys_on(), area()) << "on the next stage";

    random.draws = {0.5f, 0, 0, 0.5f, 0, 0};  // neither enemy moves
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    finish_turn();
    ASSERT_TRUE(shown(Widget::RefitPanel));
    EXPECT_EQ(keys_on(), widget(Widget::BuySwallowShell)) << "after a stage cleared";
    QTest::keyClick(keys_on(), Qt::Key_Space);
    ASSERT_TRUE(shown(Widget::ConfirmPurchase));
    widget(Widget::ConfirmPurchase)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget(Widget::ConfirmPurchase), Qt::Key_Space);
    EXPECT_EQ(session().state().swallow_shells, 4);
    EXPECT_EQ(keys_on(), widget(Widget::UseBooster)) << "after 決定";
    QTest::keyClick(widget(Widget::NextStage), Qt::Key_Space);
    EXPECT_EQ(keys_on(), area()) << "on the next stage";

    menu_key(Qt::Key_S);
    QMessageBox* box = window().message_box();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(keys_on(), area()) << "after a box";
}

// An X server repeats a held key as a release and a press of the same key at
// the same moment, and Qt marks few of those presses as repeats. Unmarked or
// not, a repeat gives no order; the arrows go on with the repeats.
TEST_F(Keyboard, TheRepeatsOfAHeldKeyGiveNoOrderMarkedByQtOrNot) {
    const auto send = [this](QEvent::Type type, Qt::Key key, quint32 scan, unsigned long at) {
        QKeyEvent event(type, key, Qt::NoModifier, scan, 0, 0, QString(), false, 1);
        event.setTimestamp(at);
        QApplication::sendEvent(area(), &event);
    };
    const auto hold = [&send](Qt::Key key, quint32 scan, unsigned long from) {
        send(QEvent::KeyPress, key, scan, from);
        for (unsigned long at = from + 660; at < from + 900; at += 40) {
            send(QEvent::KeyRelease, key, scan, at);
            send(QEvent::KeyPress, key, scan, at);
        }
        send(QEvent::KeyRelease, key, scan, from + 1000);
    };
    const Point from = cursor();
    hold(Qt::Key_Right, 114, 1000);
    EXPECT_EQ(cursor(), (Point{from.x + 7, from.y})) << "a step for the press and each repeat";
    hold(Qt::Key_Return, 36, 3000);
    EXPECT_EQ(session().state().phase, Phase::Attack) << "the move order";
    EXPECT_FALSE(session().playing()) << "and no turn";
    EXPECT_EQ(session().waiting_inputs(), 0u);
    // A press anew at a moment of its own gives the next order.
    send(QEvent::KeyPress, Qt::Key_Return, 36, 5000);
    EXPECT_TRUE(session().playing());
}

// Space and Enter press the button that has the focus; on the battle area
// they give the order.
TEST_F(Keyboard, SpaceAndEnterPressTheFocusedButton) {
    QWidget* booster = widget(Widget::UseBooster);
    booster->setFocus(Qt::TabFocusReason);
    QTest::keyClick(booster, Qt::Key_Space);
    EXPECT_EQ(session().state().boosters, 2);
    QTest::keyClick(booster, Qt::Key_Return);
    EXPECT_EQ(session().state().boosters, 1);
    EXPECT_EQ(text(Widget::UseBooster), "ブースター 1");
    EXPECT_EQ(session().state().phase, Phase::Move) << "no order given";
    area()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    EXPECT_EQ(session().state().phase, Phase::Attack);
}

TEST_F(Keyboard, TheMenuKeysStartOverLoadSaveAndQuit) {
    click_battle(player());
    ASSERT_EQ(session().state().phase, Phase::Attack);
    menu_key(Qt::Key_N);
    EXPECT_EQ(session().state().phase, Phase::Move) << "Ctrl+N starts over";

    menu_key(Qt::Key_S);
    answer_box(QMessageBox::Ok);
    menu_key(Qt::Key_O);
    answer_box(QMessageBox::No);
    EXPECT_EQ(boxes, std::vector<std::string>({"保存は強化画面でのみ可能です", "読込みますか?"}));

    menu_key(Qt::Key_Q);
    EXPECT_TRUE(process_until([&] { return !window().isVisible(); })) << "Ctrl+Q quits";
}

// The crosshair at (50, 50) over an empty sky: four arms of four pixels with
// the centre clear, drawn only while the area has the focus, and as crisp at
// every zoom.
TEST_F(Keyboard, TheCrosshairShowsWhileTheAreaHasTheFocus) {
    ScreenModel scene = game->screen();
    BattleAreaModel& battle = scene.battle;
    for (Sprite& s : battle.ships)
        s.shown = false;
    for (PlacedText& label : battle.ship_labels)
        label.shown = false;
    battle.cursor = {50, 50, true};
    const QRgb ink = qRgb(0, 0, 0);
    for (int zoom : {1, 3}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        window().set_zoom(zoom);
        window().render(scene, MenuStates{});
        const auto inked = [&] {
            QTest::qWait(20);
            const QImage shot = area()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const int s = static_cast<int>(shot.devicePixelRatio()) * zoom;
            QStringList at;
            int device_ink = 0;
            for (int y = 40 * s; y < 60 * s; ++y) {
                for (int x = 40 * s; x < 60 * s; ++x) {
                    if (shot.pixel(x, y) != ink) continue;
                    ++device_ink;
                    at << QString("%1,%2").arg(x / s).arg(y / s);
                }
            }
            at.removeDuplicates();
            EXPECT_EQ(device_ink, at.size() * s * s) << "each pixel of an arm a solid square";
            return at;
        };
        widget(Widget::StartOver)->setFocus();
        EXPECT_TRUE(inked().isEmpty());
        area()->setFocus(Qt::TabFocusReason);
        const QStringList arms = inked();
        EXPECT_EQ(arms.size(), 16);
        for (const char* p : {"45,50", "48,50", "52,50", "55,50", "50,45", "50,48", "50,55"})
            EXPECT_TRUE(arms.contains(p)) << p;
        for (const char* p : {"50,50", "49,50", "51,50", "50,49"})
            EXPECT_FALSE(arms.contains(p)) << p;
    }
}

}  // namespace
}  // namespace cirrovane::desktop::testing
