/*
 * Tests the pacing of turn playback. PauseSchedule turns each requested pause into a deadline, and
 * TurnPlayer shows a GameSession's turn frame by frame on a clock: a ManualClock that the test
 * rings by hand, or a TimerClock on Qt's event loop. The fixture predicts a turn's pauses by
 * playing the same turn on copies of the state and the generator. The tests then check that the
 * player waited exactly those pauses, showed every frame and the end, and left inputs given during
 * the turn waiting. Each test submits a turn's orders before calling play().
 */
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "battle/orders.h"
#include "battle/turn.h"
#include "game_window.h"
#include "playback/pause_schedule.h"
#include "playback/turn_player.h"
#include "scripted_host.h"

namespace cirrovane::desktop::testing {
namespace {

using namespace std::chrono_literals;

TEST(PauseSchedule, KeepsATurnOnItsDeadlines) {
    using T = PauseSchedule::Clock::time_point;
    const T t0{};
    struct Step {
        const char* what;
        T now;
        int ms;
        T expected;
    };
    PauseSchedule schedule;
    // Each deadline is the previous deadline plus the pause, never more than the pause from now.
    // At 1055 the deadline is 1040+20=1060, so the wait shrinks to 5 ms. At 1150 the deadline 1080
    // is already past but still kept, while at 5000 the schedule starts again from now.
    const Step steps[] = {
        {"first pause of a turn counts from now", t0 + 1000ms, 20, t0 + 1020ms},
        {"on time", t0 + 1020ms, 20, t0 + 1040ms},
        {"a frame 15 ms late is made up by the next", t0 + 1055ms, 20, t0 + 1060ms},
        {"behind within the limit still keeps the schedule", t0 + 1150ms, 20, t0 + 1080ms},
        {"far behind starts afresh", t0 + 5000ms, 20, t0 + 5020ms},
        {"never waits longer than asked", t0 + 5020ms, 60, t0 + 5080ms},
        {"a zero pause keeps the schedule", t0 + 5080ms, 0, t0 + 5080ms},
    };
    for (const Step& s : steps)
        EXPECT_EQ(schedule.next(s.now, s.ms), s.expected) << s.what;

    schedule.restart();
    EXPECT_EQ(schedule.next(t0 + 5081ms, 20), t0 + 5101ms) << "a new turn counts from now";
}

// A session and its player on a clock the test drives, counting the frames
// shown and the turns finished.
class Player : public ::testing::Test {
  protected:
    void SetUp() override {
        session.start();
        QObject::connect(&player, &TurnPlayer::finished, [this] { ++finished; });
    }

    // The orders of a turn: stay put, fire up and across.
    void order_turn() {
        const Ship& ship = cirrovane::player(session.state());
        session.submit(BattleClick{{ship.x, ship.y}});
        session.submit(BattleClick{{200, 10}});
    }

    // The pauses of the turn the orders begin, as the rules give them.
    std::vector<std::chrono::milliseconds> pauses_of_next_turn() const {
        // Plain copies of the state and the generator, so predicting the turn consumes none of the
        // session's draws. The seed-7 copy then yields the same pauses the real turn will take.
        GameState state = session.state();
        SeededRandom draws = random;
        Timeline timeline;
        const Ship& ship = cirrovane::player(state);
        EXPECT_TRUE(give_move_order(state, {ship.x, ship.y}));
        EXPECT_TRUE(play_turn(state, draws, {200, 10}, timeline));
        std::vector<std::chrono::milliseconds> pauses;
        for (const Event& e : timeline.events)
            if (e.what == Happening::Pause) pauses.emplace_back(e.amount);
        return pauses;
    }

    SeededRandom random{7};
    cirrovane::testing::ScriptedHost host;
    GameSession session{random, host};
    ManualClock clock;
    int shown = 0;
    int finished = 0;
    // Declared after the session and the clock, so both are constructed before the player that
    // uses them.
    TurnPlayer player{session, clock, [this] { ++shown; }};
};

TEST_F(Player, ShowsEachFrameForItsPauseAndTheEndOfTheTurn) {
    const std::vector<std::chrono::milliseconds> pauses = pauses_of_next_turn();
    ASSERT_GT(pauses.size(), 20u);
    order_turn();
    player.play();
    EXPECT_TRUE(player.playing());
    EXPECT_EQ(shown, 1) << "the first frame shows at once";
    while (clock.ring()) {
    }
    EXPECT_EQ(clock.waits, pauses);
    // One frame at once, one after each pause, and the final one showing the turn's end.
    EXPECT_EQ(shown, static_cast<int>(pauses.size()) + 1) << "every frame, then the end";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(session.playing());
}

TEST_F(Player, ALateFrameIsMadeUpByTheNext) {
    order_turn();
    player.play();
    ASSERT_TRUE(clock.ring());
    const std::chrono::milliseconds frame = clock.waits.back();
    // The deadline stays fixed, so the 15 ms overrun comes out of the next wait.
    ASSERT_TRUE(clock.ring(15ms));  // the frame's work took 15 ms too long
    EXPECT_EQ(clock.waits.back(), frame - 15ms);
}

// What waited is the game's to handle, once the turn's end is on the screen.
TEST_F(Player, OrdersGivenDuringATurnAreLeftWaitingAtItsEnd) {
    order_turn();
    player.play();
    ASSERT_TRUE(clock.ring());
    order_turn();
    EXPECT_EQ(session.waiting_inputs(), 2u);
    while (clock.ring()) {
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(session.state().turn, 2);
    // The player never handles these inputs itself, so the two orders are still waiting once the
    // turn ends.
    EXPECT_EQ(session.waiting_inputs(), 2u);
}

TEST_F(Player, StoppingCancelsTheNextFrame) {
    order_turn();
    player.play();
    player.stop();
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(clock.alarm_set());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(finished, 0);
}

TEST(TimerClock, NeverRingsBeforeTheAlarmTime) {
    TimerClock clock;
    std::optional<FrameClock::Clock::time_point> rang;
    const auto when = clock.now() + 25ms;
    clock.set_alarm(when, [&] { rang = clock.now(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return rang.has_value(); }, 5000));
    EXPECT_GE(*rang, when);

    // An alarm set again replaces the one before; a cancelled one never rings.
    int rings = 0;
    clock.set_alarm(clock.now() + 1ms, [&] { rings += 10; });
    clock.set_alarm(clock.now() + 1ms, [&] { ++rings; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return rings > 0; }, 5000));
    QTest::qWait(20);
    // The first alarm's += 10 never ran, which would have left rings at 11.
    EXPECT_EQ(rings, 1);
    clock.set_alarm(clock.now() + 1ms, [&] { ++rings; });
    clock.cancel_alarm();
    QTest::qWait(20);
    EXPECT_EQ(rings, 1);
}

}  // namespace
}  // namespace cirrovane::desktop::testing
