#include "battle/turn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/orders.h"
#include "battle_field.h"
#include "frames.h"

namespace cirrovane::testing {
namespace {

const double kPi = 4 * std::atan(1.0);

TEST(Turn, TheFiringOrderPlaysTheWholeTurnFromTheDestination) {
    GameState state = started_game(7);
    put_ship(state, 0, 200, 100);
    state.booster_armed = true;  // this order reaches 60 instead of 30
    ASSERT_TRUE(give_move_order(state, {390, 100}));
    const GameState ordered = state;

    // The enemies hold still (no deviation, no distance), then aim with a
    // deviation of +0.5 and −0.5; the damage rolls come after.
    ScriptedRandom random(7);
    random.script({0.5f, 0, 0, 0.5f, 0, 0, 0.75f, 0.25f});
    Timeline timeline;
    // Straight up from the destination, not from where the ship stands.
    ASSERT_TRUE(play_turn(state, random, {260, 10}, timeline));

    const std::vector<int> pauses = pauses_of(timeline);
    ASSERT_GE(pauses.size(), 20u);
    EXPECT_EQ(std::vector<int>(pauses.begin(), pauses.begin() + 20), std::vector<int>(20, 20));
    EXPECT_NEAR(player(state).aim, -kPi / 2, 1e-6);
    EXPECT_EQ(player(state).x, 260);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE("enemy " + std::to_string(i));
        EXPECT_EQ(ship(state, i).x, ship(ordered, i).x);
        // The enemies aim from the positions before the move.
        const float dx = 200 - ship(ordered, i).x;
        const float dy = 100 - ship(ordered, i).y - std::fabs(dx) * 0.3f;
        EXPECT_NEAR(ship(state, i).aim, std::atan2(dy, dx) + (i == 1 ? 0.5 : -0.5), 1e-5);
    }

    EXPECT_EQ(state.phase, Phase::Move);
    EXPECT_EQ(state.turn, 2);
    EXPECT_EQ(timeline.outcome, TurnOutcome::GoesOn);
    for (int s = 0; s < kShipSlots; ++s) {
        const int want = ship(ordered, s).fuel > 0 ? ship(ordered, s).fuel - 1 : 0;
        EXPECT_EQ(ship(state, s).fuel, want) << "slot " << s;
    }
    EXPECT_EQ(player(state).fuel, 29);
}

// A whole turn that clears stage 1, every step known: the player at (100,
// 100) stays put and fires level at the flagship 30 pixels away, which goes
// down to its first hit; the enemies hold still and their shells, with no
// range, drop straight down.
TEST(Turn, ItsTimelineShowsTheGlideTheVolleyAndTheResultsInOrder) {
    GameState state = started_game();
    state.frame_ms = 20;
    put_ship(state, 0, 100, 100);
    put_ship(state, 1, 130, 100);
    ship(state, 1).durability = 1;
    put_ship(state, 2, 300, 50);
    for (int s = 1; s <= 2; ++s) {
        ship(state, s).range = 0;
        ship(state, s).guns = 1;
    }
    ASSERT_TRUE(give_move_order(state, {100, 100}));
    ScriptedRandom random(1);
    random.script({0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 0.5f, 0.5f});
    Timeline timeline;
    ASSERT_TRUE(play_turn(state, random, {200, 100}, timeline));

    // The player's shell moves 3.2 a frame and is over the flagship (8 wide
    // either side) after 7 moves, when it has dropped 0.196 × 21 = 4.1; the
    // escort's shell, falling from 50, is past the bottom bound of 230 after
    // 44 moves: 0.196 × 44 × 43 / 2 = 185.4.
    using enum Happening;
    std::vector<Happening> want;
    const auto add = [&](std::initializer_list<Happening> what, int times = 1) {
        for (int i = 0; i < times; ++i)
            want.insert(want.end(), what);
    };
    add({Gliding, Gliding, Gliding, Pause}, 20);
    add({ShellChoiceReset, ShellAt, ShellAt, ShellAt});
    add({ShellAt, ShellAt, ShellAt, Pause}, 7);
    add({Struck});
    add({Knocked, Pause}, 10);
    add({BlastOver, Sank, ShellSpent, ShellAt, ShellAt, Pause});
    add({ShellAt, ShellAt, Pause}, 36);
    add({ShellChoiceReset, TurnCounted, Cleared, Pause, ResultsDown});
    std::vector<Happening> got;
    for (const Event& e : timeline.events)
        got.push_back(e.what);
    ASSERT_EQ(got, want);

    // 20 glide frames and 44 of flight at the frame pause, ten of the fall at
    // three times it, and two seconds of results.
    EXPECT_EQ(timeline.frame_count(), 75);
    EXPECT_EQ(timeline.total_pause_ms(), 20 * 20 + 44 * 20 + 10 * 60 + 2000);
    const Frames cut = frames_of(timeline);
    const Event& last_glide = cut.frames[19].events[0];
    EXPECT_EQ(last_glide.amount, 20);
    EXPECT_EQ(last_glide.x, 100);
    EXPECT_EQ(last_glide.y, 100);
    const Event struck = events_of(timeline, Struck).front();
    EXPECT_EQ(struck.ship, 1);
    EXPECT_EQ(struck.amount, 30);
    EXPECT_EQ(struck.x, 130);
    EXPECT_EQ(struck.y, 100);
    EXPECT_EQ(events_of(timeline, Sank).front().amount, 100);
    EXPECT_EQ(events_of(timeline, TurnCounted).front().amount, 2);
    // 100 for the flagship, 110 for the clear, 10 unharmed, 16 for two turns.
    EXPECT_EQ(events_of(timeline, Cleared).front().amount, 236);
    EXPECT_EQ(timeline.outcome, TurnOutcome::Cleared);
    EXPECT_EQ(timeline.results, (StageResults{1, 110, 10, std::nullopt, 16}));

    // The game is in its final state: the refit screen of stage 2.
    EXPECT_EQ(state.score, 236);
    EXPECT_EQ(state.stage, 2);
    EXPECT_EQ(state.screen, Screen::Refit);
    EXPECT_EQ(state.phase, Phase::Move);
    EXPECT_EQ(state.turn, 2);
    EXPECT_EQ(price_of(state, RefitItem::Durability), 200);
    EXPECT_EQ(price_of(state, RefitItem::Gun), 800);
    EXPECT_EQ(state.swallow_shells, 3);
}

TEST(Turn, ATurnThatSinksThePlayerEndsTheGame) {
    GameState state = started_game();
    // The flagship sits on the player and neither enemy moves, so its shell
    // strikes at once; one point of durability is left.
    put_ship(state, 0, 200, 100);
    put_ship(state, 1, 200, 100);
    ship(state, 1).speed = ship(state, 2).speed = 0;
    player(state).durability = 1;
    state.score = 40;
    ScriptedRandom random(1);
    Timeline timeline;
    ASSERT_TRUE(give_move_order(state, {200, 100}));
    ASSERT_TRUE(play_turn(state, random, {300, 100}, timeline));

    EXPECT_FALSE(player(state).afloat());
    EXPECT_TRUE(player(state).sank);
    EXPECT_EQ(state.score, 80);
    EXPECT_EQ(state.phase, Phase::GameOver);
    EXPECT_EQ(state.screen, Screen::Battle);
    EXPECT_EQ(timeline.outcome, TurnOutcome::Lost);
    ASSERT_FALSE(timeline.events.empty());
    EXPECT_EQ(timeline.events.back().what, Happening::Lost);
}

TEST(Turn, IsPlayedOnlyWhenTheGameWaitsForTheFiringOrder) {
    for (Phase phase : {Phase::Move, Phase::Wait, Phase::GameOver}) {
        SCOPED_TRACE(static_cast<int>(phase));
        GameState state = started_game();
        state.phase = phase;
        const GameState before = state;
        ScriptedRandom random;
        Timeline timeline;
        timeline.add({.what = Happening::TurnCounted, .amount = 9});
        const Timeline untouched = timeline;
        EXPECT_FALSE(play_turn(state, random, {120, 80}, timeline));

        EXPECT_EQ(state, before);
        EXPECT_EQ(random.taken, 0);
        EXPECT_EQ(timeline.events, untouched.events);
    }
}

}  // namespace
}  // namespace cirrovane::testing
