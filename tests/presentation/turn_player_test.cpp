// A turn played back on a front end's timer, and the game as a front end
// runs it: the frames on their deadlines, a late frame made up, a window the
// player cannot see holding its turn, and the turn's end painted before the
// input that waited for it.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "battle/orders.h"
#include "battle/turn.h"
#include "manual_timer.h"
#include "scripted_host.h"
#include "session/live_game.h"
#include "session/turn_player.h"
#include "state/random_source.h"

namespace cirrovane::testing {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// The orders of a turn: stay put, fire up and across.
void order_turn(GameSession& session) {
    const Ship& ship = player(session.state());
    session.submit(BattleClick{{ship.x, ship.y}});
    session.submit(BattleClick{{200, 10}});
}

// The pauses of the turn those orders begin, as the rules give them.
std::vector<milliseconds> pauses_of_next_turn(const GameSession& session,
                                              const SeededRandom& random) {
    GameState state = session.state();
    SeededRandom draws = random;
    Timeline timeline;
    const Ship& ship = player(state);
    EXPECT_TRUE(give_move_order(state, {ship.x, ship.y}));
    EXPECT_TRUE(play_turn(state, draws, {200, 10}, timeline));
    std::vector<milliseconds> pauses;
    for (const Event& e : timeline.events)
        if (e.what == Happening::Pause) pauses.emplace_back(e.amount);
    return pauses;
}

// A session and its player on a timer the test drives, counting the frames
// shown and the turns finished.
class Player : public ::testing::Test {
  protected:
    void SetUp() override { session.start(); }

    SeededRandom random{7};
    ScriptedHost host;
    GameSession session{random, host};
    ManualTimer timer;
    int shown = 0;
    int finished = 0;
    TurnPlayer player{session, timer, [this] { ++shown; }, [this] { ++finished; }};
};

TEST_F(Player, ShowsEachFrameForItsPauseAndTheEndOfTheTurn) {
    const std::vector<milliseconds> pauses = pauses_of_next_turn(session, random);
    ASSERT_GT(pauses.size(), 20u);
    order_turn(session);
    player.play();
    EXPECT_TRUE(player.playing());
    EXPECT_EQ(shown, 1) << "the first frame shows at once";
    while (timer.ring()) {
    }
    EXPECT_EQ(timer.waits, pauses);
    EXPECT_EQ(shown, static_cast<int>(pauses.size()) + 1) << "every frame, then the end";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(session.playing());
    double paused = 0;
    for (const milliseconds pause : pauses)
        paused += static_cast<double>(pause.count());
    EXPECT_DOUBLE_EQ(player.last_turn().paused_ms, paused);
    EXPECT_DOUBLE_EQ(player.last_turn().wall_ms, paused) << "on time, frame for frame";
}

TEST_F(Player, ALateFrameIsMadeUpByTheNextAndAnEarlyRingWaitsOutTheRest) {
    order_turn(session);
    player.play();
    ASSERT_TRUE(timer.ring());
    const milliseconds frame = timer.waits.back();
    ASSERT_TRUE(timer.ring(15ms));  // the frame's work took 15 ms too long
    EXPECT_EQ(timer.waits.back(), frame - 15ms);

    // A timer that rings 3 ms before the deadline shows nothing yet.
    const int before = shown;
    ASSERT_TRUE(timer.ring(-3ms));
    EXPECT_EQ(shown, before);
    EXPECT_EQ(timer.waits.back(), 3ms);
    ASSERT_TRUE(timer.ring());
    EXPECT_EQ(shown, before + 1);
}

// A hidden page or a minimised window holds the turn with no alarm set, and
// shows the rest of the frame once it is seen again: no frame is skipped or
// hurried, however long it was hidden.
TEST_F(Player, AWindowNobodyCanSeeHoldsItsTurnAndGoesOnWhereItStood) {
    const std::vector<milliseconds> pauses = pauses_of_next_turn(session, random);
    order_turn(session);
    player.play();
    ASSERT_TRUE(timer.ring());
    timer.pass(5ms);
    player.set_hidden(true);
    EXPECT_FALSE(timer.alarm_set());
    timer.pass(10min);
    const int held_at = shown;
    player.set_hidden(false);
    EXPECT_EQ(shown, held_at) << "nothing shows at once";
    EXPECT_EQ(timer.waits.back(), pauses[1] - 5ms) << "the rest of the frame";
    while (timer.ring()) {
    }
    EXPECT_EQ(shown, static_cast<int>(pauses.size()) + 1);
    EXPECT_EQ(finished, 1);

    // Hidden before the turn begins: its first frame shows, then it holds.
    order_turn(session);
    player.set_hidden(true);
    player.play();
    EXPECT_FALSE(timer.alarm_set());
    player.set_hidden(false);
    EXPECT_TRUE(timer.alarm_set());
}

// What waited is the game's to handle, once the turn's end is on the screen.
TEST_F(Player, OrdersGivenDuringATurnAreLeftWaitingAtItsEnd) {
    order_turn(session);
    player.play();
    ASSERT_TRUE(timer.ring());
    order_turn(session);
    EXPECT_EQ(session.waiting_inputs(), 2u);
    while (timer.ring()) {
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(session.state().turn, 2);
    EXPECT_EQ(session.waiting_inputs(), 2u);
}

TEST_F(Player, StoppingCancelsTheNextFrame) {
    order_turn(session);
    player.play();
    player.stop();
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(timer.alarm_set());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(finished, 0);
}

// A front end that records what it is asked, and paints only when the test
// says so.
class RecordingFrontEnd final : public FrontEnd {
  public:
    void show(const ScreenModel& screen, const MenuStates& shown_menus) override {
        screens.push_back(screen);
        menus = shown_menus;
    }
    void after_paint(std::function<void()> then) override { painted = std::move(then); }
    void zoom_to(std::optional<int> zoom) override { zooms.push_back(zoom); }
    void import_save() override { ++imports; }

    std::vector<ScreenModel> screens;
    MenuStates menus{};
    std::function<void()> painted;
    std::vector<std::optional<int>> zooms;
    std::vector<int> remembered;
    int imports = 0;
};

class Live : public ::testing::Test {
  protected:
    void SetUp() override {
        game.open_view(ViewZoom(std::nullopt, 2), 3,
                       [this](int zoom) { front.remembered.push_back(zoom); });
        game.start();
    }
    Point ship() const {
        const Ship& s = player(game.session().state());
        return {s.x, s.y};
    }

    SeededRandom random{7};
    ScriptedHost host;
    ManualTimer timer;
    RecordingFrontEnd front;
    LiveGame game{random, host, timer, front};
};

TEST_F(Live, TheTurnsEndIsPaintedBeforeTheInputThatWaitedIsHandled) {
    game.pointer(PointerEvent::Down, PointerKind::Mouse, ship());
    game.pointer(PointerEvent::Down, PointerKind::Mouse, {200, 10});
    ASSERT_TRUE(game.session().playing());
    game.choose(MenuItem::Save);  // waits for the turn
    while (timer.ring()) {
    }
    EXPECT_FALSE(game.session().playing());
    EXPECT_EQ(game.session().waiting_inputs(), 1u) << "not before the end is painted";
    EXPECT_FALSE(front.screens.back().box.has_value());
    ASSERT_TRUE(front.painted);
    std::exchange(front.painted, nullptr)();
    EXPECT_EQ(game.session().waiting_inputs(), 0u);
    EXPECT_TRUE(front.screens.back().box.has_value()) << "the save's question, after the end";
}

TEST_F(Live, APointerOrdersAsAMouseOrAFingerDoes) {
    // A mouse previews as it moves and orders where it is pressed.
    game.pointer(PointerEvent::Moved, PointerKind::Mouse, {300, 150});
    EXPECT_EQ(game.session().state().phase, Phase::Move);
    game.pointer(PointerEvent::Down, PointerKind::Mouse, ship());
    EXPECT_EQ(game.session().state().phase, Phase::Attack);
    // A finger previews while it is down and orders where it is lifted.
    game.pointer(PointerEvent::Down, PointerKind::Finger, {200, 10});
    game.pointer(PointerEvent::Moved, PointerKind::Finger, {210, 10});
    EXPECT_FALSE(game.session().playing());
    game.pointer(PointerEvent::Up, PointerKind::Finger, {210, 10});
    EXPECT_TRUE(game.session().playing());
}

// The sight stands above the finger, where the player sees it; the strip
// under the area lets the finger reach the bottom rows.
TEST_F(Live, AFingerAimsWithTheSightAboveItAndGivesTheOrderThere) {
    game.set_finger_lift(30);
    const Point from = ship();
    game.pointer(PointerEvent::Down, PointerKind::Finger, {from.x, from.y + 30});
    game.pointer(PointerEvent::Moved, PointerKind::Finger, {from.x + 1, from.y + 30});
    const Crosshair sight = game.screen().battle.sight;
    EXPECT_TRUE(sight.shown);
    EXPECT_FLOAT_EQ(sight.x, from.x + 1);
    EXPECT_FLOAT_EQ(sight.y, from.y);
    EXPECT_TRUE(game.screen().battle.ghost.shown) << "the move ghost at the sight";
    game.pointer(PointerEvent::Up, PointerKind::Finger, {from.x + 1, from.y + 30});
    EXPECT_EQ(game.session().state().phase, Phase::Attack);
    EXPECT_FLOAT_EQ(player(game.session().state()).dest_x, from.x + 1) << "to one pixel";
    EXPECT_FALSE(game.screen().battle.sight.shown);

    // The bottom row, with the finger on the strip under the area.
    game.pointer(PointerEvent::Down, PointerKind::Finger, {200, 220});
    EXPECT_FLOAT_EQ(game.screen().battle.sight.y, 190);
    game.pointer(PointerEvent::Up, PointerKind::Finger, {200, 229});
    EXPECT_TRUE(game.session().playing());
}

// A finger that changes its mind: lifted off the area (over the panel, or
// past its sides), or taken away by the system, it orders nothing, and the
// preview is what it was before the finger came down.
TEST_F(Live, AFingerLiftedOffTheAreaOrTakenAwayOrdersNothing) {
    game.set_finger_lift(30);
    game.pointer(PointerEvent::Moved, PointerKind::Mouse, {250, 60});
    const UiState before = game.session().ui();
    const struct {
        const char* where;
        PointerEvent last;
        Point at;
    } cases[] = {
        {"over the panel", PointerEvent::Up, {200, 260}},
        {"left of the area", PointerEvent::Up, {-1, 100}},
        {"right of it", PointerEvent::Up, {400, 100}},
        {"above it", PointerEvent::Up, {200, -1}},
        {"taken away", PointerEvent::Cancelled, {200, 100}},
    };
    for (const auto& c : cases) {
        game.pointer(PointerEvent::Down, PointerKind::Finger, {100, 150});
        game.pointer(PointerEvent::Moved, PointerKind::Finger, c.at);
        game.pointer(c.last, PointerKind::Finger, c.at);
        EXPECT_EQ(game.session().state().phase, Phase::Move) << c.where;
        EXPECT_EQ(game.session().ui(), before) << c.where << ": the preview as it was";
        EXPECT_FALSE(game.screen().battle.sight.shown) << c.where;
    }
}

TEST_F(Live, ArrowsMoveTheCursorAStepOrALeapWithShift) {
    const struct {
        BattleKey key;
        bool shift;
        float dx, dy;
    } cases[] = {
        {BattleKey::Left, false, -1, 0}, {BattleKey::Right, false, 1, 0},
        {BattleKey::Up, false, 0, -1},   {BattleKey::Down, true, 0, 10},
        {BattleKey::Left, true, -10, 0},
    };
    for (const auto& c : cases) {
        const Point before = game.session().ui().cursor;
        game.battle_key(c.key, c.shift, false);
        const Point after = game.session().ui().cursor;
        EXPECT_FLOAT_EQ(after.x - before.x, c.dx);
        EXPECT_FLOAT_EQ(after.y - before.y, c.dy);
    }
    game.battle_key(BattleKey::Order, false, false);
    EXPECT_EQ(game.session().state().phase, Phase::Attack);
}

// A key held down repeats. The sight and the view go on with the repeats; an
// order, a control, a command and an answer are given for the press alone.
TEST_F(Live, AHeldKeyGivesItsOrderOnceWhileTheSightGoesOn) {
    const auto hold = [](const std::function<void(bool repeated)>& key) {
        key(false);
        for (int repeat = 0; repeat < 20; ++repeat)
            key(true);
    };
    const GameSession& session = game.session();
    const Point from = session.ui().cursor;
    hold([this](bool repeated) { game.battle_key(BattleKey::Right, false, repeated); });
    EXPECT_FLOAT_EQ(session.ui().cursor.x, from.x + 21) << "a step for each repeat";

    hold([this](bool repeated) { game.press_key(Widget::UseBooster, repeated); });
    EXPECT_EQ(session.state().boosters, 2) << "one booster of three";
    hold([this](bool repeated) { game.battle_key(BattleKey::Order, false, repeated); });
    EXPECT_EQ(session.state().phase, Phase::Attack) << "the move order";
    EXPECT_FALSE(session.playing()) << "and no turn";
    EXPECT_EQ(session.waiting_inputs(), 0u);

    hold([this](bool repeated) { game.menu_key(MenuItem::Load, repeated); });
    ASSERT_TRUE(session.asking());
    EXPECT_EQ(session.waiting_inputs(), 0u) << "one question, none behind it";
    game.answer_key(false, true);
    EXPECT_TRUE(session.asking()) << "a repeat alone answers nothing";
    game.answer_key(false, false);
    EXPECT_FALSE(session.asking());

    game.menu_key(MenuItem::ZoomOut, false);
    ASSERT_EQ(front.zooms.back(), 1);
    game.menu_key(MenuItem::ZoomIn, true);
    EXPECT_EQ(front.zooms.back(), 2) << "the view steps on with a repeat";
}

TEST_F(Live, TheMenusAskTheGameOrTheWindowAndShowWhatIsChecked) {
    EXPECT_EQ(front.zooms.back(), 2) << "a first start's factor";
    game.choose(MenuItem::SpeedFast);
    EXPECT_TRUE(front.menus[index_of(MenuItem::SpeedFast)].checked);
    EXPECT_FALSE(front.menus[index_of(MenuItem::SpeedNormal)].checked);

    game.choose(MenuItem::Zoom4);  // past the largest that fits
    EXPECT_EQ(front.zooms.back(), 3);
    EXPECT_EQ(front.remembered.back(), 3);
    EXPECT_TRUE(front.menus[index_of(MenuItem::Zoom3)].checked);
    EXPECT_FALSE(front.menus[index_of(MenuItem::Zoom4)].enabled);
    game.choose(MenuItem::ZoomOut);
    game.choose(MenuItem::ZoomOut);
    game.choose(MenuItem::ZoomOut);
    EXPECT_EQ(front.zooms.back(), 1) << "never below 1×";
    game.choose(MenuItem::ZoomIn);
    EXPECT_EQ(front.remembered.back(), 2);

    game.choose(MenuItem::Export);
    game.choose(MenuItem::Import);
    EXPECT_EQ(host.exports, 1) << "the game writes the kept save";
    EXPECT_EQ(front.imports, 1) << "the window asks for a file";
    game.choose(MenuItem::Quit);
    EXPECT_TRUE(game.session().quitting());
}

}  // namespace
}  // namespace cirrovane::testing
