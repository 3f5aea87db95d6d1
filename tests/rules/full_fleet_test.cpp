// The largest fleet, five enemies: every rule that walks the ships must reach
// the last slot in use, not only the flagship and the first escort.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "battle/end_of_turn.h"
#include "battle/enemy_orders.h"
#include "battle/hits.h"
#include "battle/movement.h"
#include "battle/volley.h"
#include "battle_field.h"
#include "frames.h"

namespace cirrovane::testing {
namespace {

const double kPi = 4 * std::atan(1.0);

// Every ship 16 × 16 with durability 40, in a row 60 pixels apart at height
// 100, the player at the left end with a score of 1000; each enemy worth a
// bounty of its own. No shell is live and the turn is being worked out.
class FullFleet : public ::testing::Test {
  protected:
    GameState state = started_game();
    ScriptedRandom random;
    Timeline timeline;

    void SetUp() override {
        state.enemy_count = 5;
        const whole bounties[] = {0, 100, 60, 160, 240, 350};
        for (int s = 0; s <= 5; ++s) {
            Ship& one = ship(state, s);
            one.durability = 40;
            one.damage = 0;
            one.sank = false;
            one.width = one.height = 16;
            one.guns = 1;
            one.power = static_cast<whole>(10 + s);
            one.range = 160;
            one.speed = 20;
            one.fuel = 10;
            one.bounty = bounties[s];
            put_ship(state, s, 50.0f + 60 * s, 100);
            for (Shell& flying : one.shells)
                flying.live = false;
        }
        state.score = 1000;
        state.phase = Phase::Wait;
        state.volley_shell = ShellKind::Normal;
        state.unharmed = true;
    }
};

TEST_F(FullFleet, EveryEnemySlotCanBeHitSunkAndPaidFor) {
    struct Case {
        int t;
        whole want_score;
    };
    const Case cases[] = {{1, 1100}, {2, 1060}, {3, 1160}, {4, 1240}, {5, 1350}};
    const GameState base = state;
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.t));
        state = base;
        timeline.clear();
        player(state).power = 40;
        put_shell(state, kPlayer, 0, ship(state, c.t).x, ship(state, c.t).y);
        random.script({0.5f});
        resolve_hits(state, random, timeline);

        EXPECT_EQ(ship(state, c.t).damage, 40);
        EXPECT_FALSE(ship(state, c.t).afloat());
        EXPECT_TRUE(ship(state, c.t).sank);
        EXPECT_EQ(state.score, c.want_score);
        const std::vector<Event> sank = events_of(timeline, Happening::Sank);
        ASSERT_EQ(sank.size(), 1u);
        EXPECT_EQ(sank[0].ship, c.t);
        EXPECT_EQ(sank[0].amount, c.want_score);
        EXPECT_FALSE(player(state).shells[0].live);
        EXPECT_EQ(ship(state, c.t).y, 120) << "the hit knocks the ship down";
    }
}

TEST_F(FullFleet, EveryEnemySlotCanHitThePlayer) {
    struct Case {
        int s;
        whole want_damage;  // the shooter's power, rolled in the middle
    };
    const Case cases[] = {{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}};
    const GameState base = state;
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.s));
        state = base;
        timeline.clear();
        put_shell(state, c.s, 0, 50, 100);
        random.script({0.5f});
        resolve_hits(state, random, timeline);

        EXPECT_EQ(player(state).damage, c.want_damage);
        EXPECT_FALSE(state.unharmed);
        EXPECT_FALSE(ship(state, c.s).shells[0].live);
        const std::vector<Event> spent = events_of(timeline, Happening::ShellSpent);
        ASSERT_EQ(spent.size(), 1u);
        EXPECT_EQ(spent[0].ship, c.s);
    }
}

TEST_F(FullFleet, EveryShipFiresAndTheVolleyLastsUntilTheLastShellIsOut) {
    // The player fires to the left, out of everyone's way; the enemies fire
    // straight up and their shells fall back past them, which never strikes
    // their own side. The last escort's shell is the fastest, so it is the
    // last in flight.
    player(state).aim = static_cast<float>(kPi);
    for (int s = 1; s <= 5; ++s)
        ship(state, s).aim = static_cast<float>(-kPi / 2);
    ship(state, 5).range = 200;
    fire_volley(state, random, timeline);

    const Frames cut = frames_of(timeline);
    ASSERT_FALSE(cut.frames.empty());
    for (int s = 0; s <= 5; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        const Shell& fired = ship(state, s).shells[0];
        EXPECT_TRUE(fired.live) << "no shell was fired";
        const std::optional<Event> launched = shell_shown(cut.frames[0], s, 0);
        ASSERT_TRUE(launched) << "the launch was not shown";
        EXPECT_EQ(launched->x, 50.0f + 60 * s) << "fired from elsewhere";
        if (s > 0) {
            EXPECT_NEAR(fired.x, 50.0f + 60 * s, 1e-3) << "fired from elsewhere";
            EXPECT_GE(fired.y, 230) << "the volley ended with this shell in flight";
        }
        EXPECT_EQ(ship(state, s).damage, 0);
    }
    // The last frame tested the last escort's shell inside the bounds.
    const std::optional<Event> last = shell_shown(cut.frames.back(), 5, 0);
    ASSERT_TRUE(last);
    EXPECT_LT(last->y, 230);
    EXPECT_LE(player(state).shells[0].x, -20);
    EXPECT_EQ(state.turn, 2);
}

TEST_F(FullFleet, EveryAfloatShipGlidesToItsDestination) {
    for (int s = 0; s <= 5; ++s) {
        ship(state, s).dest_x = ship(state, s).x + 5;
        ship(state, s).dest_y = 120;
    }
    glide(state, timeline);

    const Frames cut = frames_of(timeline);
    ASSERT_EQ(cut.frames.size(), 20u);
    const std::vector<Event>& last = cut.frames.back().events;
    ASSERT_EQ(last.size(), 6u);
    for (int s = 0; s <= 5; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        const float want_x = 55.0f + 60 * s;
        EXPECT_EQ(last[static_cast<std::size_t>(s)].ship, s);
        EXPECT_EQ(last[static_cast<std::size_t>(s)].amount, 20);
        EXPECT_EQ(last[static_cast<std::size_t>(s)].x, want_x);
        EXPECT_EQ(last[static_cast<std::size_t>(s)].y, 120);
        EXPECT_EQ(ship(state, s).x, want_x);
        EXPECT_EQ(ship(state, s).y, 120);
    }
}

TEST_F(FullFleet, EveryEnemySteersAndAims) {
    for (int s = 1; s <= 5; ++s)
        ship(state, s).dest_x = ship(state, s).dest_y = ship(state, s).aim = -99;
    // No deviation, half the speed (√0.25) on each axis, towards the player
    // straight to the left.
    for (int i = 1; i <= 5; ++i)
        random.script({0.5f, 0.25f, 0.25f});
    enemy_move(state, random);
    EXPECT_EQ(random.taken, 15);

    random.script({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    enemy_aim(state, random);
    EXPECT_EQ(random.taken, 20);

    // Every enemy lies on the player's level, so each leads by the same
    // 0.3 pixel up per pixel across.
    const double want_aim = -kPi + std::atan(0.3);
    for (int s = 1; s <= 5; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_NEAR(ship(state, s).dest_x, 50 + 60 * s - 10, 1e-3);
        EXPECT_NEAR(ship(state, s).dest_y, 100, 1e-3);
        EXPECT_NEAR(ship(state, s).aim, want_aim, 1e-6);
    }
}

TEST_F(FullFleet, TheWholeFleetBonusWaitsForTheLastEscort) {
    struct Case {
        int afloat;  // the one escort left afloat; 0 for none
        std::optional<whole> whole_fleet;
    };
    const Case cases[] = {{0, 10}, {2, std::nullopt}, {5, std::nullopt}};
    const GameState base = state;
    for (const Case& c : cases) {
        SCOPED_TRACE("escort " + std::to_string(c.afloat) + " afloat");
        state = base;
        timeline.clear();
        state.stage = 1;
        state.turn = 10;
        state.unharmed = false;
        for (int s = 1; s <= 5; ++s) {
            if (s != c.afloat) sink(state, s);
        }
        random.use_fallback_seed(1);
        end_of_turn(state, random, timeline);
        EXPECT_EQ(timeline.outcome, TurnOutcome::Cleared);
        EXPECT_EQ(timeline.results,
                  (StageResults{1, 110, std::nullopt, c.whole_fleet, std::nullopt}));
    }
}

}  // namespace
}  // namespace cirrovane::testing
