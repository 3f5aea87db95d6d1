#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <set>

#include "game_window.h"
#include "window/battle_area.h"

namespace cirrovane::desktop::testing {
namespace {

using Play = GameWindow;
using PlayInRealTime = GameWindowInRealTime;

// A place in the battle area far from the player, towards the wider side.
QPoint far_from(QPoint at) { return QPoint(at.x() < 200 ? 390 : 10, at.y()); }

// What the rest of a turn waits between its frames.
std::set<long long> waits_from(const std::vector<std::chrono::milliseconds>& waits,
                               std::size_t first) {
    std::set<long long> seen;
    for (std::size_t i = first; i < waits.size(); ++i)
        seen.insert(waits[i].count());
    return seen;
}

void act_through_accessibility(QWidget* control, const QString& action) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(action));
    face->actionInterface()->doAction(action);
}

// Counts the presses that reach a widget.
class PressCount : public QObject {
  public:
    int presses = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++presses;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(Play, AClickDuringATurnWaitsForTheTurnToEnd) {
    show();
    begin_turn();
    ASSERT_TRUE(clock.ring());
    ASSERT_TRUE(clock.ring());
    EXPECT_EQ(text(Widget::OrderPrompt), "行動中");

    // The window system delivers the click while the frames play on.
    PressCount count;
    window().battle_area()->installEventFilter(&count);
    queue_click(far_from(player()));
    ASSERT_TRUE(process_until([&] { return count.presses == 1; }));
    EXPECT_TRUE(session().playing());
    EXPECT_GE(session().waiting_inputs(), 1u);
    EXPECT_EQ(text(Widget::OrderPrompt), "行動中") << "the click was not taken during the turn";
    EXPECT_EQ(text(Widget::TurnReadout), "ターン 1");

    // Once the turn has ended the click is the next turn's move order.
    finish_turn();
    EXPECT_EQ(session().waiting_inputs(), 0u);
    EXPECT_EQ(session().state().phase, Phase::Attack);
    EXPECT_EQ(text(Widget::OrderPrompt), "攻撃指令");
    EXPECT_EQ(text(Widget::TurnReadout), "ターン 2");
}

TEST_F(Play, NoInputDuringATurnIsDroppedAndEachIsHandledAfterItInOrder) {
    show();
    begin_turn();
    ASSERT_TRUE(clock.ring());
    const QPoint start = player();

    // A key: Space on the booster button. Then a mouse press far away, a
    // speed from the menu and a shell chosen by a screen reader.
    widget(Widget::UseBooster)->setFocus();
    QTest::keyClick(widget(Widget::UseBooster), Qt::Key_Space);
    click_battle(far_from(start));
    choose("speed_menu", "speed_fast");
    act_through_accessibility(widget(Widget::BurstShell),
                              QAccessibleActionInterface::toggleAction());

    EXPECT_EQ(session().waiting_inputs(), 4u);
    EXPECT_TRUE(session().playing());
    EXPECT_EQ(text(Widget::UseBooster), "ブースター 3");
    EXPECT_TRUE(find<QAction>("speed_normal")->isChecked());
    EXPECT_FALSE(find<QAction>("speed_fast")->isChecked());
    EXPECT_FALSE(find<QAbstractButton>("burst_shell")->isChecked());

    finish_turn();
    const GameState& state = session().state();
    // The booster was armed before the press became the move order, which
    // spent it on twice the reach.
    EXPECT_EQ(text(Widget::UseBooster), "ブースター 2");
    EXPECT_FALSE(state.booster_armed);
    EXPECT_EQ(state.phase, Phase::Attack);
    const Ship& ship = cirrovane::player(state);
    EXPECT_NEAR(std::hypot(ship.dest_x - ship.x, ship.dest_y - ship.y), 2 * ship.speed, 0.01);
    EXPECT_EQ(state.frame_ms, 10);
    EXPECT_TRUE(find<QAction>("speed_fast")->isChecked());
    EXPECT_EQ(state.chosen_shell, ShellKind::Burst);
    EXPECT_TRUE(find<QAbstractButton>("burst_shell")->isChecked());
}

// Watches what the player sees: the captions each label last painted, and
// those it had painted when a message box came up.
class SeenWhenABoxCameUp : public QObject {
  public:
    SeenWhenABoxCameUp(QLabel* prompt, QLabel* turn) : prompt_(prompt), turn_(turn) {
        prompt->installEventFilter(this);
        turn->installEventFilter(this);
        qApp->installEventFilter(this);
    }
    ~SeenWhenABoxCameUp() override { qApp->removeEventFilter(this); }

    QString painted_prompt, painted_turn;
    std::vector<QString> at_box;  // the prompt and turn painted when each box came up

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == prompt_) painted_prompt = prompt_->text();
        if (event->type() == QEvent::Paint && watched == turn_) painted_turn = turn_->text();
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr)
            at_box.push_back(painted_prompt + " " + painted_turn);
        return false;
    }

  private:
    QLabel* prompt_;
    QLabel* turn_;
};

TEST_F(Play, ASaveAskedForDuringATurnComesUpOverTheTurnsEnd) {
    show();
    SeenWhenABoxCameUp seen(find<QLabel>("order_prompt"), find<QLabel>("turn_readout"));
    begin_turn();
    ASSERT_TRUE(clock.ring());
    choose("data_menu", "save_item");
    EXPECT_EQ(window().message_box(), nullptr) << "the save waits for the turn's end";

    finish_turn();
    ASSERT_NE(window().message_box(), nullptr);
    EXPECT_EQ(seen.at_box, std::vector<QString>{"移動指令 ターン 2"});
    answer_box(QMessageBox::Ok);
    EXPECT_EQ(boxes, std::vector<std::string>{"保存は強化画面でのみ可能です"});
}

// A minimised window holds its turn where it stands, and plays the rest of
// it once it is shown again.
TEST_F(Play, AMinimisedWindowHoldsItsTurn) {
    show();
    begin_turn();
    ASSERT_TRUE(clock.ring());
    window().setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(clock.alarm_set()) << "no frame while nobody can see it";
    window().setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(clock.alarm_set());
    finish_turn();
    EXPECT_EQ(session().state().turn, 2);
}

TEST_F(Play, ASpeedChoiceAndAButtonPressDuringATurnTakeEffectAfterIt) {
    show();
    begin_turn();
    ASSERT_TRUE(clock.ring());
    choose("speed_menu", "speed_fast");
    click(Widget::UseBooster);
    const std::size_t chosen_at = clock.waits.size();

    // The rest of the turn plays at the speed it began with: 20 ms a frame,
    // three times that while a struck ship falls, and the results board.
    finish_turn();
    const std::set<long long> normal{20, 60, 2000};
    for (long long wait : waits_from(clock.waits, chosen_at))
        EXPECT_TRUE(normal.count(wait)) << wait << " ms";
    EXPECT_TRUE(find<QAction>("speed_fast")->isChecked());
    EXPECT_EQ(text(Widget::UseBooster), "ブースター 2");
    EXPECT_TRUE(session().state().booster_armed);

    // The next turn plays at the speed chosen.
    const std::size_t next_at = clock.waits.size();
    begin_turn();
    finish_turn();
    const std::set<long long> fast{10, 30, 2000};
    for (long long wait : waits_from(clock.waits, next_at))
        EXPECT_TRUE(fast.count(wait)) << wait << " ms";
}

TEST_F(Play, ClearBuySaveStartOverAndLoadThroughTheWidgets) {
    show();
    // The fleet of the loaded stage: the player at (100, 100), the flagship
    // waiting in the same place, so that the player's shell strikes it as it
    // leaves the gun, and the escort far off at (340, 100).
    const float x100 = 50.5f / 300, x340 = 290.5f / 300, y100 = 0.505f;
    random.draws = {x100, y100, 0, x100, y100, 0, 0, 0, 0, 0, x340, y100, 0, 0, 0, 0, 0};
    // A save with a ship whose every hit sinks a stage-1 enemy.
    load_game(
        "1\r\n100\r\n200\r\n30\r\n160\r\n1\r\n30\r\n3\r\n3\r\n3\r\n3\r\n0\r\n"
        "0\r\n0\r\n0\r\n0\r\n0\r\n");
    ASSERT_TRUE(shown(Widget::RefitPanel));
    click(Widget::NextStage);
    ASSERT_EQ(player(), QPoint(100, 100));

    // Neither enemy moves: the draws that scale their steps are 0.
    random.draws = {0.5f, 0, 0, 0.5f, 0, 0};
    begin_turn(QPoint(200, 10));
    finish_turn();

    // Flagship 100, the clear 110 and, cleared by turn 2, 16.
    ASSERT_TRUE(shown(Widget::RefitPanel));
    EXPECT_FALSE(shown(Widget::BattleFrame));
    EXPECT_EQ(text(Widget::ScoreReadout), "得点 226");

    click(Widget::BuyPower);
    EXPECT_NE(text(Widget::ItemDescription).find("価格200"), std::string::npos);
    ASSERT_TRUE(shown(Widget::ConfirmPurchase));
    click(Widget::ConfirmPurchase);
    EXPECT_EQ(text(Widget::ScoreReadout), "得点 26");
    EXPECT_EQ(text(Widget::PowerReadout), "威力 205");
    EXPECT_FALSE(shown(Widget::ConfirmPurchase));

    choose("data_menu", "save_item");
    answer_box(QMessageBox::Yes);
    QFile save("spdata.txt");
    ASSERT_TRUE(save.open(QIODevice::ReadOnly));
    // Stage, durability, power, speed, range, guns, fuel, the four stocks,
    // score, then the purchases of each improvement.
    EXPECT_EQ(save.readAll(),
              QByteArray("2\r\n100\r\n205\r\n30\r\n160\r\n1\r\n29\r\n3\r\n3\r\n3\r\n3\r\n"
                         "26\r\n0\r\n1\r\n0\r\n0\r\n0\r\n"));
    click(Widget::StartOver);
    EXPECT_TRUE(shown(Widget::BattleFrame));
    EXPECT_FALSE(shown(Widget::RefitPanel));
    EXPECT_EQ(text(Widget::ScoreReadout), "得点 0");
    EXPECT_EQ(text(Widget::PowerReadout), "威力 30");

    choose("data_menu", "load_item");
    answer_box(QMessageBox::Yes);
    EXPECT_EQ(boxes, std::vector<std::string>({"読込みますか?", "保存しますか?", "読込みますか?"}));
    EXPECT_TRUE(shown(Widget::RefitPanel));
    EXPECT_FALSE(shown(Widget::BattleFrame));
    EXPECT_EQ(text(Widget::ScoreReadout), "得点 26");
    EXPECT_EQ(text(Widget::PowerReadout), "威力 205");
    EXPECT_EQ(text(Widget::FuelReadout), "燃料 29");

    // The refit screen opens the loaded stage, where starting over had left 1.
    click(Widget::NextStage);
    EXPECT_TRUE(shown(Widget::BattleFrame));
    EXPECT_EQ(text(Widget::BattleFrame), "ステージ 2");
}

// Runs the application's event loop as main() does, with `act` run from it,
// and returns its exit status; 1 if it has not ended within twenty seconds.
int run_program(const std::function<void()>& act) {
    // A window closed by an earlier test may have left the application a
    // request to quit.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    QTimer::singleShot(0, act);
    QTimer give_up;
    QObject::connect(&give_up, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    give_up.start(20000);
    return QApplication::exec();
}

TEST_F(PlayInRealTime, TheQuitButtonEndsTheProgram) {
    show();
    EXPECT_EQ(run_program([&] { click(Widget::Quit); }), 0);
    EXPECT_FALSE(window().isVisible());
}

TEST_F(PlayInRealTime, QuitPressedByAScreenReaderDuringATurnEndsTheProgramAfterIt) {
    show();
    bool pressed_during_the_turn = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (session().waiting_inputs() == 0) return;
        pressed_during_the_turn = session().playing() && window().isVisible();
        watch.stop();
    });
    const int status = run_program([&] {
        begin_turn();
        act_through_accessibility(widget(Widget::Quit), QAccessibleActionInterface::pressAction());
        watch.start(1);
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(pressed_during_the_turn);
    EXPECT_FALSE(session().playing()) << "the turn played to its end first";
    EXPECT_EQ(text(Widget::TurnReadout), "ターン 2");
    EXPECT_FALSE(window().isVisible());
}

TEST_F(PlayInRealTime, ClosingTheWindowDuringATurnEndsTheProgramAtOnce) {
    show();
    const int status = run_program([&] {
        begin_turn();
        QTimer::singleShot(0, &window(), &QWidget::close);
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(session().playing()) << "the rest of the turn was never shown";
    EXPECT_EQ(text(Widget::TurnReadout), "ターン 1");
    EXPECT_FALSE(game->player().playing());
    EXPECT_FALSE(window().isVisible());
}

}  // namespace
}  // namespace cirrovane::desktop::testing
