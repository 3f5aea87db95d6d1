#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_session.h"

namespace cirrovane::testing {
namespace {

// A stage-1 ship of reach 30 at (200, 100), the enemies out of the way.
constexpr SaveRecord kShip{1, 100, 30, 30, 160, 1, 30, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0};

void set_out(TestSession& game) {
    game.start();
    game.set_out(kShip, stage_one_fleet(200, 100, 300, 60, 320, 140));
}

Point cursor(TestSession& game) {
    const Crosshair& c = game.screen().battle.cursor;
    return {c.x, c.y};
}

std::vector<std::string> description(TestSession& game) {
    std::vector<std::string> lines;
    std::string text = game.screen()[Widget::BattleArea].spoken_description;
    for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1))
        lines.push_back(text.substr(0, end));
    lines.push_back(text);
    return lines;
}

// The keys that take the cursor by whole steps from one point to another:
// tens first, then ones, as a player would press them.
std::vector<Input> keys_from_to(Point from, Point to) {
    std::vector<Input> keys;
    const auto steps = [&keys](int distance, bool across) {
        const int sign = distance < 0 ? -1 : 1;
        for (int step : {10, 1}) {
            for (; distance * sign >= step; distance -= sign * step)
                keys.push_back(across ? MoveCursor{sign * step, 0} : MoveCursor{0, sign * step});
        }
    };
    steps(static_cast<int>(to.x - from.x), true);
    steps(static_cast<int>(to.y - from.y), false);
    return keys;
}

TEST(Cursor, ArrowsMoveItAPixelOrTenAndItStaysInsideTheBattleArea) {
    struct Case {
        const char* what;
        std::vector<Input> inputs;
        Point want;
    };
    const std::vector<Input> far_right(30, MoveCursor{10, 0});
    const std::vector<Input> far_down(30, MoveCursor{0, 10});
    const std::vector<Input> far_up_left(30, MoveCursor{-10, -10});
    const Case cases[] = {
        {"one right", {MoveCursor{1, 0}}, {201, 100}},
        {"ten left", {MoveCursor{-10, 0}}, {190, 100}},
        {"one down, ten up", {MoveCursor{0, 1}, MoveCursor{0, -10}}, {200, 91}},
        {"past the right edge", far_right, {399, 100}},
        {"past the bottom", far_down, {200, 199}},
        {"past the top-left corner", far_up_left, {0, 0}},
        // The mouse moves it too, as far as the area goes.
        {"the pointer", {PointerMoved{{250.5f, 70}}}, {250.5f, 70}},
        {"the pointer far off", {PointerMoved{{-500, 1e9f}}}, {0, 199}},
        {"a click", {BattleClick{{215, 95}}}, {215, 95}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession game;
        set_out(game);
        for (const Input& input : c.inputs)
            game.play(input);
        EXPECT_EQ(cursor(game), c.want);
        EXPECT_TRUE(game.screen().battle.cursor.shown);
    }
}

// The keyboard is the mouse by other means: the same preview at every step,
// the same move and attack orders, the same turn.
TEST(Cursor, EnterOrSpaceGiveTheOrdersTheMouseGivesAndThePreviewFollowsAlike) {
    TestSession keys, mouse;
    set_out(keys);
    set_out(mouse);
    const Point stops[] = {{230, 85}, {100, 150}};
    Point at{200, 100};
    for (const Point stop : stops) {
        SCOPED_TRACE(std::to_string(stop.x) + "," + std::to_string(stop.y));
        for (const Input& key : keys_from_to(at, stop)) {
            keys.play(key);
            mouse.play(PointerMoved{cursor(keys)});
            ASSERT_EQ(keys.screen(), mouse.screen());
        }
        at = stop;
        keys.random.script({0.5f, 0, 0, 0.5f, 0, 0});
        mouse.random.script({0.5f, 0, 0, 0.5f, 0, 0});
        keys.play(OrderAtCursor{});
        mouse.play(BattleClick{stop});
        // After the move order the keys show the aim at once; the mouse shows
        // it as soon as it moves.
        if (mouse.state().phase == Phase::Attack) mouse.play(PointerMoved{stop});
        EXPECT_EQ(keys.state(), mouse.state());
        EXPECT_EQ(keys.screen(), mouse.screen());
    }
    EXPECT_EQ(keys.state().turn, 2) << "the second order played the turn";
}

// The move order given, the keys' next order is the attack: its aim shows at
// once, from where the ship will stand towards the cursor, and the move line
// is gone.
TEST(Cursor, AMoveOrderByKeyShowsTheAimAtTheCursorAtOnce) {
    TestSession game;
    set_out(game);  // speed 30, range 160, at (200, 100)
    for (const Input& key : keys_from_to({200, 100}, {200, 160}))
        game.play(key);
    ASSERT_EQ(game.screen().battle.preview.tint, Tint::Blue);
    game.play(OrderAtCursor{});
    ASSERT_EQ(game.state().phase, Phase::Attack);
    EXPECT_EQ(game.screen().battle.preview, (PreviewLine{200, 130, 200, 146, Tint::Red}));
    EXPECT_TRUE(game.screen().battle.ghost.shown) << "the ghost stays at the destination";
}

TEST(Cursor, StartsOnThePlayersShipWheneverAMoveOrderIsAwaited) {
    TestSession game;
    // And each time the battle area is asked to take the keyboard's focus.
    unsigned homes = 0;
    const auto on_the_ship = [&game, &homes](const char* when) {
        const Ship& ship = player(game.state());
        EXPECT_EQ(cursor(game), (Point{ship.x, ship.y})) << when;
        EXPECT_EQ(game.screen().battle.keys_home, ++homes) << when;
    };
    game.start(stage_one_fleet(175, 149, 329, 50, 77, 89));
    on_the_ship("a new game");

    // A turn's end: the ship has moved and the cursor with it.
    game.play(MoveCursor{10, 0});
    game.play(OrderAtCursor{});
    game.play(MoveCursor{0, -10});
    game.random.script({0.5f, 0, 0, 0.5f, 0, 0});
    game.play(OrderAtCursor{});
    ASSERT_EQ(game.state().turn, 2);
    ASSERT_EQ(player(game.state()).x, 185);
    on_the_ship("a turn's end");

    game.play(MoveCursor{-10, -10});
    game.play(StartOver{});
    on_the_ship("start over");

    game.host.save_file = format_save(kShip);
    game.play(LoadGame{});
    on_the_ship("a load");
    EXPECT_FALSE(game.screen().battle.cursor.shown) << "none on the refit screen";
    game.play(NextStage{});
    on_the_ship("the next stage");
    EXPECT_TRUE(game.screen().battle.cursor.shown);
}

TEST(Cursor, KeysPressedDuringATurnWaitForItsEnd) {
    TestSession game;
    set_out(game);
    game.play(OrderAtCursor{});  // stay put
    game.random.script({0.5f, 0, 0, 0.5f, 0, 0});
    game.session.submit(OrderAtCursor{});
    ASSERT_TRUE(game.session.playing());
    EXPECT_FALSE(game.screen().battle.cursor.shown);
    EXPECT_EQ(description(game)[0], "行動中");
    EXPECT_NE(description(game)[1].rfind("照準", 0), 0u) << "no cursor while the turn plays";

    game.session.submit(MoveCursor{10, 0});
    game.session.submit(MoveCursor{10, 0});
    game.session.submit(OrderAtCursor{});
    EXPECT_EQ(game.session.waiting_inputs(), 3u);
    EXPECT_EQ(game.state().phase, Phase::Move) << "the turn is worked out already";
    while (game.session.advance()) {
    }
    // The turn's end is shown first, with the cursor back on the ship...
    EXPECT_EQ(game.session.waiting_inputs(), 3u);
    EXPECT_EQ(description(game)[0], "移動指令");
    EXPECT_EQ(description(game)[1], "照準 (200, 100)");
    // ...and the keys are handled after it, from where the turn left the ship.
    game.session.handle_waiting();
    EXPECT_EQ(game.session.waiting_inputs(), 0u);
    EXPECT_EQ(game.state().phase, Phase::Attack);
    EXPECT_EQ(player(game.state()).dest_x, 220);
    EXPECT_EQ(player(game.state()).dest_y, 100);
    EXPECT_EQ(description(game)[1], "照準 (220, 100)");
}

TEST(Cursor, IsSaidAfterTheOrderAndGoneWhenNoOrderIsTaken) {
    TestSession game;
    set_out(game);
    game.play(MoveCursor{10, 0});
    game.play(PointerMoved{{120.4f, 33.6f}});
    EXPECT_EQ(description(game)[0], "移動指令");
    EXPECT_EQ(description(game)[1], "照準 (120, 34)");

    // A lost game takes no order: no cursor, and no key moves it.
    TestSession lost;
    lost.start();
    lost.set_out({1, 1, 30, 30, 160, 1, 30, 3, 3, 3, 3, 40, 0, 0, 0, 0, 0},
                 stage_one_fleet(200, 100, 200, 100, 320, 140));
    lost.play(OrderAtCursor{});
    lost.random.script({0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 0.5f});
    lost.play(BattleClick{{300, 100}});
    ASSERT_EQ(lost.state().phase, Phase::GameOver);
    const ScreenModel over = lost.screen();
    EXPECT_FALSE(over.battle.cursor.shown);
    EXPECT_EQ(description(lost).size(), 3u) << over[Widget::BattleArea].spoken_description;
    lost.play(MoveCursor{10, 0});
    lost.play(OrderAtCursor{});
    EXPECT_EQ(lost.screen(), over);
}

}  // namespace
}  // namespace cirrovane::testing
