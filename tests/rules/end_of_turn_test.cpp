/*
 * Tests end_of_turn on a freshly started stage-1 game, put in the Wait phase at turn 2 as after a
 * volley. Each test sinks chosen slots (0 loses the game, 1 is the flagship, 2 the escort), runs
 * end_of_turn with a ScriptedRandom and a Timeline, and checks the phase, the outcome, the events,
 * the results and the score. A sunk player outranks a cleared stage, and a floating flagship
 * leaves everything unchanged. A clear pays its bonuses, queues the results display and moves to
 * the refit screen with the next stage's fleet.
 */
#include "battle/end_of_turn.h"

#include <gtest/gtest.h>

#include <string>

#include "battle_field.h"

namespace cirrovane::testing {
namespace {

// A stage-1 game (always two enemies) as a volley has just left it.
GameState after_volley() {
    GameState state = started_game();
    state.phase = Phase::Wait;
    state.turn = 2;
    return state;
}

TEST(EndOfTurn, ALossBeatsAClearInTheSameVolley) {
    GameState state = after_volley();
    sink(state, 0);
    sink(state, 1);
    sink(state, 2);
    state.score = 300;
    ScriptedRandom random;
    Timeline timeline;
    end_of_turn(state, random, timeline);

    EXPECT_EQ(state.phase, Phase::GameOver);
    EXPECT_EQ(timeline.outcome, TurnOutcome::Lost);
    ASSERT_EQ(timeline.events.size(), 1u);
    EXPECT_EQ(timeline.events[0].what, Happening::Lost);
    EXPECT_EQ(state.stage, 1);
    EXPECT_EQ(state.score, 300);
    EXPECT_EQ(state.screen, Screen::Battle);
    // A loss is decided without taking a single draw from the generator.
    EXPECT_EQ(random.taken, 0);
}

TEST(EndOfTurn, TheBattleGoesOnWhileTheFlagshipIsAfloat) {
    GameState state = after_volley();
    sink(state, 2);
    // The copy shows that a turn which goes on changes no field at all.
    const GameState before = state;
    ScriptedRandom random;
    Timeline timeline;
    end_of_turn(state, random, timeline);

    EXPECT_EQ(state, before);
    EXPECT_EQ(timeline.outcome, TurnOutcome::GoesOn);
    EXPECT_TRUE(timeline.events.empty());
}

TEST(EndOfTurn, AClearPaysItsBonusesAndShowsTheResultsForTwoSeconds) {
    struct Case {
        const char* name;
        whole stage, turn;
        bool unharmed, escort_sunk;
        whole score;
        StageResults results;
        whole want_score;
    };
    // none marks a bonus that was not earned.
    const std::nullopt_t none = std::nullopt;
    // want_score is the starting score plus the sum of the result amounts: 130 + 30 + 30 + 48 =
    // 238 and 110 + 10 + 10 + 16 = 146. Turn 9 still earns a quick-finish bonus of 10, but turn 10
    // earns none. A score of 32700 + 238 stops at kWholeMax.
    const Case cases[] = {
        {"every bonus", 3, 2, true, true, 0, {3, 130, 30, 30, 48}, 238},
        {"every bonus at stage 1", 1, 2, true, true, 0, {1, 110, 10, 10, 16}, 146},
        {"the quick finish alone, at its last turn",
         5,
         9,
         false,
         false,
         0,
         {5, 150, none, none, 10},
         160},
        {"no quick finish at turn 10", 5, 10, true, false, 0, {5, 150, 50, none, none}, 200},
        {"the score sticks at the limit", 3, 2, true, true, 32700, {3, 130, 30, 30, 48}, kWholeMax},
        {"each bonus sticks at the limit",
         kWholeMax,
         2,
         true,
         true,
         0,
         {kWholeMax, kWholeMax, kWholeMax, kWholeMax, kWholeMax},
         kWholeMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = after_volley();
        state.stage = c.stage;
        state.turn = c.turn;
        state.unharmed = c.unharmed;
        state.score = c.score;
        sink(state, 1);
        if (c.escort_sunk) sink(state, 2);
        ScriptedRandom random(1);
        Timeline timeline;
        end_of_turn(state, random, timeline);

        EXPECT_EQ(timeline.outcome, TurnOutcome::Cleared);
        EXPECT_EQ(timeline.results, c.results);
        EXPECT_EQ(state.score, c.want_score);
        // The events come in a fixed order: Cleared carrying the new score, a 2000 ms pause, then
        // ResultsDown.
        ASSERT_EQ(timeline.events.size(), 3u);
        EXPECT_EQ(timeline.events[0].what, Happening::Cleared);
        EXPECT_EQ(timeline.events[0].amount, c.want_score);
        EXPECT_EQ(timeline.events[1].what, Happening::Pause);
        EXPECT_EQ(timeline.events[1].amount, 2000);
        EXPECT_EQ(timeline.events[2].what, Happening::ResultsDown);
    }
}

TEST(EndOfTurn, AClearOpensTheRefitScreenOnTheNextFleet) {
    GameState state = after_volley();
    state.stage = 3;
    state.turn = 5;
    player(state).damage = 40;
    state.unharmed = false;
    sink(state, 1);
    // Purchase counts carry over into the new prices: durability bought once gives 300, a gun
    // bought twice gives 1600, and the unbought power stays at 200.
    state.bought[index_of(RefitItem::Durability)] = 1;
    state.bought[index_of(RefitItem::Gun)] = 2;
    // A live shell is set here to show that a clear grounds every shell, as the loop at the end
    // checks.
    player(state).shells[0].live = true;
    // Every draw 0.5: stage 4 then brings floor(0.5 × 4 / 2 + 2) = 3 enemies
    // of type 1, durability floor(90 × (1 + 0.5 × 4 × 0.1)) = 108.
    ScriptedRandom random;
    random.draws.assign(40, 0.5f);
    Timeline timeline;
    end_of_turn(state, random, timeline);

    EXPECT_EQ(state.stage, 4);
    EXPECT_EQ(state.turn, 5);  // the refit screen's start button resets it
    EXPECT_EQ(state.phase, Phase::Wait);
    EXPECT_EQ(state.screen, Screen::Refit);
    EXPECT_EQ(price_of(state, RefitItem::Durability), 300);
    EXPECT_EQ(price_of(state, RefitItem::Power), 200);
    EXPECT_EQ(price_of(state, RefitItem::Gun), 1600);

    ASSERT_EQ(state.enemy_count, 3);
    // A clear sets unharmed back to true even though it was false above.
    EXPECT_TRUE(state.unharmed);
    // Slot 0 and the three new enemies all start undamaged and afloat at (200, 100). Only the
    // enemies, slots 1 to 3, get the new stage's durability.
    for (int s = 0; s <= 3; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_EQ(ship(state, s).damage, 0);
        EXPECT_FALSE(ship(state, s).sank);
        EXPECT_EQ(ship(state, s).x, 200);
        EXPECT_EQ(ship(state, s).y, 100);
        if (s > 0) {
            EXPECT_EQ(ship(state, s).durability, 108);
        }
    }
    for (const Ship& one : state.ships)
        for (const Shell& s : one.shells)
            EXPECT_FALSE(s.live);
}

}  // namespace
}  // namespace cirrovane::testing
