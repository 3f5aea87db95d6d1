/*
 * Checks new_game and setup_stage using scripted and seeded random draws: the default player, the
 * draw order, flooring of every roll, how the type roll picks hull and stats, and what a new stage
 * resets or keeps. ScriptedRandom either replays a fixed list, which each scripted test runs to
 * empty to prove every draw was used, or draws from a seed. any_shell_live scans every slot's
 * shells so tests can require a stage to begin with none in flight.
 */
#include "battle/stage_setup.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "battle_field.h"

namespace cirrovane::testing {
namespace {

bool any_shell_live(const GameState& state) {
    for (const Ship& one : state.ships)
        for (const Shell& s : one.shells)
            if (s.live) return true;
    return false;
}

TEST(NewGame, StartsTheDefaultPlayerAtStageOneWaitingForAMoveOrder) {
    const GameState state = started_game(7);
    EXPECT_EQ(state.stage, 1);
    EXPECT_EQ(state.turn, 1);
    EXPECT_EQ(state.phase, Phase::Move);
    EXPECT_EQ(state.screen, Screen::Battle);
    EXPECT_EQ(state.score, 0);
    const Ship& me = player(state);
    // Packed into arrays so one comparison shows every default stat in the order durability,
    // range, guns, speed, power, fuel, damage.
    EXPECT_EQ((std::array<int, 7>{me.durability, me.range, me.guns, me.speed, me.power, me.fuel,
                                  me.damage}),
              (std::array<int, 7>{100, 160, 1, 30, 30, 30, 0}));
    EXPECT_EQ(me.hull, Hull::Player);
    EXPECT_EQ(me.width, 16);
    EXPECT_EQ(me.height, 16);
    EXPECT_EQ(state.swallow_shells, 3);
    EXPECT_EQ(state.burst_shells, 3);
    EXPECT_EQ(state.repair_kits, 3);
    EXPECT_EQ(state.boosters, 3);
    EXPECT_EQ(state.frame_ms, 20);
    EXPECT_EQ(state.chosen_shell, ShellKind::Normal);
    EXPECT_EQ(state.volley_shell, ShellKind::Normal);
    EXPECT_TRUE(state.unharmed);
    EXPECT_FALSE(any_shell_live(state));
}

TEST(NewGame, StageOneIsAlwaysTwoCuttersInsideTheArea) {
    // Each of fifty seeds must give the same two-cutter fleet, with every ship, the player
    // included, inside x 50 to 349 and y 50 to 149.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GameState state = started_game(seed);
        ASSERT_EQ(state.enemy_count, 2);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(ship(state, i).hull, Hull::Cutter);
            EXPECT_EQ(ship(state, i).bounty, 100);
            EXPECT_GE(ship(state, i).durability, 90);
            EXPECT_LE(ship(state, i).durability, 98);
        }
        for (int s = 0; s <= 2; ++s) {
            EXPECT_GE(ship(state, s).x, 50);
            EXPECT_LE(ship(state, s).x, 349);
            EXPECT_GE(ship(state, s).y, 50);
            EXPECT_LE(ship(state, s).y, 149);
            // Positions are floored rolls, so they carry no fraction.
            EXPECT_EQ(ship(state, s).x, std::floor(ship(state, s).x));
        }
    }
}

TEST(NewGame, KeepsAnArmedBoosterAndTheChosenShellKind) {
    GameState state = started_game(9);
    state.booster_armed = true;
    state.chosen_shell = ShellKind::Burst;
    state.volley_shell = ShellKind::Burst;
    // Zero boosters in hand, to show that new_game restocks them to 3 while keeping the armed flag
    // and both shell kinds.
    state.boosters = 0;
    ScriptedRandom random(9);
    new_game(state, random);
    EXPECT_TRUE(state.booster_armed);
    EXPECT_EQ(state.chosen_shell, ShellKind::Burst);
    EXPECT_EQ(state.volley_shell, ShellKind::Burst);
    EXPECT_EQ(state.boosters, 3);
}

TEST(SetupStage, DrawsInOrderAndFillsEachSlotFromItsType) {
    GameState state = started_game();
    state.stage = 12;
    ScriptedRandom random;
    // Player x, y; count; then per enemy x, y, type, speed, range, power, durability.
    random.script({0.5f, 0.5f,   0.5f,                             // 200, 100, 2 + 3 = 5 enemies
                   0.0f, 0.0f,   0.99f, 0.0f, 0.0f, 0.0f, 0.0f,    // type floor(0.99*4+1)=4
                   0.1f, 0.905f, 0.0f,  0.5f, 0.5f, 0.5f, 0.5f,    // type 1
                   0.2f, 0.2f,   0.5f,  0.0f, 0.0f, 0.0f, 0.0f,    // type 3
                   0.3f, 0.3f,   0.3f,  0.0f, 0.0f, 0.0f, 0.0f,    // type 2
                   0.4f, 0.4f,   0.0f,  0.0f, 0.0f, 0.0f, 0.0f});  // type 1
    // Five enemies take 7 draws each after the 3 for the player and the count, 38 draws in all.
    setup_stage(state, random);
    // An empty script proves setup took exactly as many draws as the list above holds.
    EXPECT_TRUE(random.draws.empty());
    EXPECT_EQ(ship(state, 0).x, 200);
    EXPECT_EQ(ship(state, 0).y, 100);
    ASSERT_EQ(state.enemy_count, 5);
    // Type 4 with no random growth.
    const Ship& cruiser = ship(state, 1);
    EXPECT_EQ((std::array<int, 6>{cruiser.bounty, cruiser.speed, cruiser.range, cruiser.power,
                                  cruiser.durability, cruiser.guns}),
              (std::array<int, 6>{240, 25, 180, 32, 250, 3}));
    EXPECT_EQ(cruiser.width, 32);
    EXPECT_EQ(cruiser.height, 24);
    // Position draws map to 50 + floor(d × 300) for x and 50 + floor(d × 100) for y: 0 gives (50,
    // 50), while 0.1 and 0.905 give (80, 140).
    EXPECT_EQ(cruiser.x, 50);
    EXPECT_EQ(cruiser.y, 50);
    EXPECT_EQ(cruiser.hull, Hull::Cruiser);
    // Type 1 at stage 12 with r = 0.5: 30 * 1.3, 140 * 1.3, 25 * 1.24, 90 * 1.6.
    const Ship& cutter = ship(state, 2);
    EXPECT_EQ((std::array<int, 4>{cutter.speed, cutter.range, cutter.power, cutter.durability}),
              (std::array<int, 4>{39, 182, 31, 144}));
    EXPECT_EQ(cutter.x, 80);
    EXPECT_EQ(cutter.y, 140);
    EXPECT_EQ(cutter.hull, Hull::Cutter);
    // The remaining type rolls: 0.5 × 4 + 1 = 3 is a frigate, 0.3 × 4 + 1 = 2.2 a skiff, and 0
    // gives 1, a cutter.
    EXPECT_EQ(ship(state, 3).hull, Hull::Frigate);
    EXPECT_EQ(ship(state, 4).hull, Hull::Skiff);
    EXPECT_EQ(ship(state, 5).hull, Hull::Cutter);
}

// Every roll is floored: draws that leave a fraction of a half or more tell
// the floor apart from rounding.
TEST(SetupStage, FloorsEveryRoll) {
    GameState state = started_game();
    state.stage = 2;
    ScriptedRandom random;
    random.script({0.999f, 0.999f, 0.99f,                        // 349, 149; 2.99 gives 2 enemies
                   0.5f, 0.5f, 0.99f, 0.5f, 0.25f, 0.9f, 0.75f,  // type 1.66 gives 1
                   0, 0, 0, 0.999f, 0.999f, 0.999f, 0.999f});    // type 1
    setup_stage(state, random);
    EXPECT_TRUE(random.draws.empty());
    // 0.999 × 300 = 299.7 and 0.999 × 100 = 99.9 are floored, not rounded, to give 349 and 149.
    EXPECT_EQ(ship(state, 0).x, 349);
    EXPECT_EQ(ship(state, 0).y, 149);
    ASSERT_EQ(state.enemy_count, 2);
    // Type 1 at stage 2: 31.5, 143.5, 26.8 and 103.5, then 32.997, 153.986,
    // 26.998 and 107.982.
    const auto stats = [&](int s) {
        const Ship& one = ship(state, s);
        return std::array<int, 5>{one.bounty, one.speed, one.range, one.power, one.durability};
    };
    // Each half or more is dropped: 31.5 gives 31, 143.5 gives 143 and 103.5 gives 103.
    EXPECT_EQ(stats(1), (std::array<int, 5>{100, 31, 143, 26, 103}));
    EXPECT_EQ(stats(2), (std::array<int, 5>{100, 32, 153, 26, 107}));
}

TEST(SetupStage, ATypeRollAboveFiveGivesTheStrongestType) {
    GameState state = started_game();
    // Slots 3 to 5 as if never used: all zeros would count as sunk.
    for (int s = 3; s <= 5; ++s)
        ship(state, s) = Ship{};
    // Stage 20 pushes the type roll to 7, above five, and floor(0.99 × 20 / 2 + 2) = 11, yet only
    // five enemies are set up.
    state.stage = 20;
    ScriptedRandom random;
    random.script({0.5f, 0.5f, 0.99f});  // player position; 0.99 × 20 / 2 + 2 gives 5 enemies
    for (int i = 1; i <= 5; ++i) {
        // Position, a type roll of floor(0.99 × 20 / 3 + 1) = 7, base stats.
        random.script({0.5f, 0.5f, 0.99f, 0, 0, 0, 0});
    }
    setup_stage(state, random);

    ASSERT_EQ(state.enemy_count, 5);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const Ship& one = ship(state, i);
        // Slots cleared to Ship{} counted as sunk beforehand, so these checks show setup brings
        // each of them back afloat.
        EXPECT_TRUE(one.afloat());
        EXPECT_FALSE(one.sank);
        EXPECT_EQ(one.speed, 20);
        EXPECT_EQ(one.range, 160);
        EXPECT_EQ(one.power, 28);
        EXPECT_EQ(one.durability, 400);
        EXPECT_EQ(one.guns, 4);
        EXPECT_EQ(one.fuel, 40);
        EXPECT_EQ(one.bounty, 350);
        EXPECT_EQ(one.width, 48);
        EXPECT_EQ(one.height, 32);
        EXPECT_EQ(one.hull, Hull::Dreadnought);
    }
}

TEST(SetupStage, KeepsTheFleetWithinFiveAfloatWithNoShellInTheAir) {
    GameState state = started_game(3);
    // One seeded source runs through all 80 setups, so each setup starts from the previous state
    // with fresh draws.
    ScriptedRandom random(3);
    // 32767 is the largest whole stage, testing the count and type formulas at their extreme.
    for (whole stage : {whole{1}, whole{9}, whole{40}, whole{32767}}) {
        state.stage = stage;
        for (int i = 0; i < 20; ++i) {
            // A wreck and shells left in flight by the stage before.
            sink(state, kFlagship);
            ship(state, kFlagship).sank = true;
            for (Ship& one : state.ships)
                for (Shell& s : one.shells)
                    s.live = true;
            setup_stage(state, random);
            ASSERT_GE(state.enemy_count, 2);
            ASSERT_LE(state.enemy_count, 5);
            // Slot 0 is the player, so slots 0 to enemy_count must all be afloat once the wreck is
            // cleared.
            for (int s = 0; s <= state.enemy_count; ++s) {
                EXPECT_TRUE(ship(state, s).afloat()) << "stage " << stage << " slot " << s;
                EXPECT_FALSE(ship(state, s).sank) << "stage " << stage << " slot " << s;
            }
            EXPECT_FALSE(any_shell_live(state)) << "stage " << stage;
        }
    }
}

TEST(SetupStage, RepairsThePlayerButKeepsFuelStockAndScore) {
    GameState state = started_game(5);
    player(state).damage = 70;
    player(state).fuel = 4;
    state.swallow_shells = 9;
    state.repair_kits = 1;
    state.score = 1234;
    // Cleared so the test shows that setup sets the unharmed flag back.
    state.unharmed = false;
    state.stage = 2;
    ScriptedRandom random(5);
    // Only the player's damage and the unharmed flag are reset here; fuel, stock and score carry
    // over between stages.
    setup_stage(state, random);
    EXPECT_EQ(player(state).damage, 0);
    EXPECT_EQ(player(state).fuel, 4);
    EXPECT_EQ(state.swallow_shells, 9);
    EXPECT_EQ(state.repair_kits, 1);
    EXPECT_EQ(state.score, 1234);
    EXPECT_TRUE(state.unharmed);
    EXPECT_EQ(player(state).hull, Hull::Player);
}

}  // namespace
}  // namespace cirrovane::testing
