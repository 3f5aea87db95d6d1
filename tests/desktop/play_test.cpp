#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/battle_view.h"
#include "platform/form_view.h"
#include "platform/qt_services.h"
#include "window/main_window.h"

namespace cirrovane::platform {
namespace {

// The real services with what a test must control: random draws come from a
// script before the generator's own, and pauses can be watched and shortened.
// The generator keeps its fixed default seed, so every run plays one game.
class TestServices : public QtServices {
  public:
    std::deque<float> draws;
    std::function<void()> on_pause;  // called as each pause begins
    int longest_pause_ms = -1;       // no limit
    bool pausing = false;

    void seed_random_from_clock() override {}

    float random() override {
        if (draws.empty()) return QtServices::random();
        const float r = draws.front();
        draws.pop_front();
        return r;
    }

    void pause(int ms) override {
        if (on_pause) on_pause();
        pausing = true;
        struct Done {
            bool& pausing;
            ~Done() { pausing = false; }
        } done{pausing};
        QtServices::pause(longest_pause_ms < 0 ? ms : std::min(ms, longest_pause_ms));
    }
};

// Every press that reaches the battle area, with what the game was doing when
// it arrived.
class PressLog : public QObject {
  public:
    struct Press {
        bool during_handler;
        std::string mode;
        int turn;
        friend bool operator==(const Press&, const Press&) = default;
    };

    PressLog(const Form1& form, const FormView& view) : form_(form), view_(view) {}
    std::vector<Press> presses;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window system turns a second press soon after the first into a
        // double click, which the battle area takes as a press too.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            presses.push_back({view_.handler_running(), form_.st.mode, form_.st.turn});
        return QObject::eventFilter(watched, event);
    }

  private:
    const Form1& form_;
    const FormView& view_;
};

void PrintTo(const PressLog::Press& p, std::ostream* os) {
    *os << (p.during_handler ? "during a handler" : "idle") << ", mode " << p.mode << ", turn "
        << p.turn;
}

// The game in its window, shown, in a folder of its own for the save file.
class Play : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
        build_form(form);
        view = std::make_unique<FormView>(form, services);
        view->load();
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    void TearDown() override {
        view.reset();
        QDir::setCurrent(previous_);
    }

    template <class W>
    W* find(const char* name) const {
        W* w = view->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    std::string text(const char* label) const { return find<QLabel>(label)->text().toStdString(); }
    bool shown(const char* name) const { return find<QWidget>(name)->isVisibleTo(view.get()); }

    QPoint player() const {
        return QPoint(static_cast<int>(form.st.ship_x[0]), static_cast<int>(form.st.ship_y[0]));
    }

    // A click in the battle area sent as the window system sends one: queued,
    // and delivered when an event loop next takes input.
    void queue_click(QPoint at) {
        QWindow* window = view->windowHandle();
        const QPoint local = view->battle_view()->mapTo(view.get(), at);
        const QPoint global = window->mapToGlobal(local);
        QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::LeftButton,
                                                 Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::NoButton,
                                                 Qt::LeftButton, QEvent::MouseButtonRelease);
    }

    // Runs the event loop until done() holds or ten seconds have passed.
    static bool process_until(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 10000)
            QTest::qWait(5);
        return done();
    }

    // Opens a menu of the menu bar and clicks one of its items.
    void choose(const char* menu_name, const char* item_name) {
        QMenuBar* bar = view->menuBar();
        auto* menu = find<QMenu>(menu_name);
        auto* item = find<QAction>(item_name);
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << menu_name;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    // Answers the next message box with a click on one of its buttons once it
    // is up, and keeps its text in boxes.
    void answer_next_box(QMessageBox::StandardButton answer) {
        auto* poll = new QTimer(view.get());
        QObject::connect(poll, &QTimer::timeout, view.get(), [this, poll, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            boxes.push_back(box->text().toStdString());
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
        });
        poll->start(10);
    }

    TestServices services;
    Form1 form{services};
    std::unique_ptr<FormView> view;
    std::vector<std::string> boxes;

  private:
    QTemporaryDir folder_;
    QString previous_;
};

TEST_F(Play, AClickDuringATurnIsHandledOnlyOnceTheTurnHasEnded) {
    PressLog log(form, *view);
    view->battle_view()->installEventFilter(&log);

    // The move order, a little to the right of the player.
    queue_click(player() + QPoint(20, 0));
    ASSERT_TRUE(process_until([&] { return form.st.mode == mode::kAttack; }));
    EXPECT_EQ(text("Label1"), "攻撃指令");

    // The firing order runs the turn. At its third pause a click arrives, far
    // from the others so that the window system makes no double click of it.
    std::vector<std::string> modes_at_pauses;
    bool clicked_during_a_pause = false;
    services.on_pause = [&] {
        modes_at_pauses.push_back(form.st.mode);
        if (modes_at_pauses.size() != 3) return;
        QTimer::singleShot(0, view.get(), [&] {
            clicked_during_a_pause = services.pausing;
            queue_click(QPoint(player().x() < 200 ? 380 : 20, 190));
        });
    };
    queue_click(QPoint(player().x() < 200 ? 20 : 380, 10));
    ASSERT_TRUE(process_until([&] { return log.presses.size() == 3 && !view->handler_running(); }));

    EXPECT_TRUE(clicked_during_a_pause);
    EXPECT_GT(modes_at_pauses.size(), 3u) << "the turn paused on after the click";
    EXPECT_EQ(std::count(modes_at_pauses.begin(), modes_at_pauses.end(), mode::kWait),
              static_cast<long>(modes_at_pauses.size()))
        << "the rules never saw the click during the turn";
    const std::vector<PressLog::Press> expected{
        {false, mode::kMove, 1}, {false, mode::kAttack, 1}, {false, mode::kMove, 2}};
    EXPECT_EQ(log.presses, expected);

    // The held click became the next turn's move order.
    EXPECT_EQ(form.st.mode, mode::kAttack);
    EXPECT_EQ(text("Label1"), "攻撃指令");
    EXPECT_EQ(text("turnview"), "ターン 2");
}

TEST_F(Play, ClearBuySaveStartOverAndLoadThroughTheWidgets) {
    services.longest_pause_ms = 1;
    GameState& st = form.st;
    ASSERT_EQ(st.enemy_count, 2);
    // The flagship, down to its last point, waits where the player stays, so
    // the player's shell strikes it as it leaves the gun. The escort keeps
    // away and no enemy shell does damage, so the player earns the bonus for
    // that; neither enemy moves, as the draws that scale their steps are 0.
    const QPoint here = player();
    st.ship_x[1] = static_cast<float>(here.x());
    st.ship_y[1] = static_cast<float>(here.y());
    st.hp[1] = 1;
    st.ship_x[2] = here.x() < 200 ? 350.0f : 50.0f;
    st.pow[1] = st.pow[2] = 0;
    services.draws = {0.5f, 0, 0, 0.5f, 0, 0};

    BattleView* battle = view->battle_view();
    QTest::mouseClick(battle, Qt::LeftButton, {}, here);
    QTest::mouseClick(battle, Qt::LeftButton, {}, QPoint(200, 10));

    // Flagship 100, clear 110, no damage 10, cleared by turn 2: 16.
    ASSERT_TRUE(shown("shipablup"));
    EXPECT_FALSE(shown("sky"));
    EXPECT_EQ(text("shippntview"), "得点 236");

    QTest::mouseClick(find<QPushButton>("powup"), Qt::LeftButton);
    EXPECT_NE(text("enhanscap").find("価格200"), std::string::npos);
    ASSERT_TRUE(shown("kettei"));
    QTest::mouseClick(find<QPushButton>("kettei"), Qt::LeftButton);
    EXPECT_EQ(text("shippntview"), "得点 36");
    EXPECT_EQ(text("view_pow"), "威力 35");
    EXPECT_FALSE(shown("kettei"));

    answer_next_box(QMessageBox::Yes);
    choose("dat", "savedata");
    QFile file("spdata.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Stage, durability, power, speed, range, guns, fuel, the four stocks,
    // score, then the purchases of each improvement.
    EXPECT_EQ(file.readAll(),
              QByteArray("2\r\n100\r\n35\r\n30\r\n160\r\n1\r\n29\r\n3\r\n3\r\n3\r\n3\r\n"
                         "36\r\n0\r\n1\r\n0\r\n0\r\n0\r\n"));

    QTest::mouseClick(find<QPushButton>("restartbutton"), Qt::LeftButton);
    EXPECT_TRUE(shown("sky"));
    EXPECT_FALSE(shown("shipablup"));
    EXPECT_EQ(text("shippntview"), "得点 0");
    EXPECT_EQ(text("view_pow"), "威力 30");

    answer_next_box(QMessageBox::Yes);
    choose("dat", "loaddata");
    EXPECT_EQ(boxes, std::vector<std::string>({"保存しますか?", "読込みますか?"}));
    EXPECT_TRUE(shown("shipablup"));
    EXPECT_FALSE(shown("sky"));
    EXPECT_EQ(text("shippntview"), "得点 36");
    EXPECT_EQ(text("view_pow"), "威力 35");
    EXPECT_EQ(text("view_fuel"), "燃料 29");

    // The refit screen opens the loaded stage, where starting over had left 1.
    QTest::mouseClick(find<QPushButton>("shipablup_close"), Qt::LeftButton);
    EXPECT_TRUE(shown("sky"));
    EXPECT_EQ(find<QGroupBox>("sky")->title().toStdString(), "ステージ 2");
}

}  // namespace
}  // namespace cirrovane::platform
