/*
 * Tests the enemy's turn orders against a scripted random source whose draws are queued in advance
 * and counted in `taken`. The tests cover fuel burning across every slot, enemy movement drawn as
 * a deviation and two axis factors for each afloat enemy, destinations clamped into a box, and
 * aiming for each slot with durability. `enemy_field` builds a shared field for the move and aim
 * tests, and `fuel_of` lets a whole fleet's fuel be compared in one check.
 */
#include "battle/enemy_orders.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "battle_field.h"

namespace cirrovane::testing {
namespace {

// atan(1) is π/4, so four times it gives π without relying on a library constant.
const double kPi = 4 * std::atan(1.0);

// Copies each slot's fuel into an array indexed by slot, so one EXPECT_EQ compares the whole
// fleet.
std::array<whole, kShipSlots> fuel_of(const GameState& state) {
    std::array<whole, kShipSlots> fuel{};
    for (int s = 0; s < kShipSlots; ++s)
        fuel[static_cast<std::size_t>(s)] = ship(state, s).fuel;
    return fuel;
}

// From {5, 1, 0, 7, 1, 0}, one burn gives {4, 0, 0, 6, 0, 0}: each slot loses one unit, and empty
// tanks stay at zero.
TEST(BurnFuel, BurnsEverySlotDownToZeroAndNoFurther) {
    GameState state;
    state.enemy_count = 2;  // slots above it burn as well
    const whole start[] = {5, 1, 0, 7, 1, 0};
    for (int s = 0; s < kShipSlots; ++s) {
        ship(state, s).fuel = start[s];
        ship(state, s).durability = 50;
    }
    // Slot 1 is sunk, yet its fuel still drops from 1 to 0, so sinking does not exempt a slot from
    // burning.
    sink(state, 1);
    burn_fuel(state);
    EXPECT_EQ(fuel_of(state), (std::array<whole, kShipSlots>{4, 0, 0, 6, 0, 0}));
    burn_fuel(state);
    EXPECT_EQ(fuel_of(state), (std::array<whole, kShipSlots>{3, 0, 0, 5, 0, 0}));
}

// Enemy slots 1 and 3 afloat, 2 sunk, the player at (300, 100).
GameState enemy_field() {
    GameState state = started_game();
    state.enemy_count = 3;
    for (int s = 0; s <= 3; ++s) {
        Ship& one = ship(state, s);
        one.durability = 50;
        one.damage = 0;
        one.speed = 40;
        one.fuel = 5;
        // The -99 marker shows which slots an order never touched, such as sunk slot 2.
        one.dest_x = one.dest_y = one.aim = -99;
    }
    ship(state, 0).x = 300;
    ship(state, 0).y = 100;
    ship(state, 1).x = 200;
    ship(state, 1).y = 100;
    ship(state, 2).x = 150;
    ship(state, 2).y = 60;
    sink(state, 2);
    ship(state, 3).x = 300;
    ship(state, 3).y = 50;
    return state;
}

TEST(EnemyMove, DrawsDeviationThenXThenYForEachAfloatEnemyOnly) {
    GameState state = enemy_field();
    ship(state, 1).fuel = 1;  // the last unit still moves at full speed
    ship(state, 3).fuel = 0;  // an empty tank moves a fifth as far
    ScriptedRandom random;
    // Each afloat enemy takes three draws in slot order: slot 1 takes 0.75, 0.25 and 0.81, and
    // slot 3 takes 0.5, 0.64 and 0.25. Sunk slot 2 takes none, so exactly six draws are used.
    random.script({0.75f, 0.25f, 0.81f, 0.5f, 0.64f, 0.25f});
    enemy_move(state, random);

    EXPECT_EQ(random.taken, 6);
    // Slot 1 heads for the player (angle 0) turned by 2 × 0.75 − 1 = 0.5 radian.
    EXPECT_NEAR(ship(state, 1).dest_x, 200 + std::cos(0.5) * 40 * 0.5, 1e-3);
    EXPECT_NEAR(ship(state, 1).dest_y, 100 + std::sin(0.5) * 40 * 0.9, 1e-3);
    EXPECT_EQ(ship(state, 2).dest_x, -99);
    EXPECT_EQ(ship(state, 2).dest_y, -99);
    // Slot 3 stands straight above the player: it moves down by 8 × √0.25.
    EXPECT_NEAR(ship(state, 3).dest_x, 300, 1e-3);
    // Slot 3's deviation roll of 0.5 turns it by 2 × 0.5 − 1 = 0, so it goes straight down: 50 + 8
    // × 0.5 = 54.
    EXPECT_NEAR(ship(state, 3).dest_y, 54, 1e-3);
}

// The speeds run from 0 up to kWholeMax, and the start points cover each corner and the centre, so
// a clamp into [20, 380] × [20, 180] must hold even where the raw step would overflow the box.
TEST(EnemyMove, DestinationStaysInsideTheBoxForAnySpeed) {
    const float corners[][2] = {{20, 20}, {380, 20}, {20, 180}, {380, 180}, {200, 100}};
    const float rolls[] = {0, 0.5f, 0.999f};
    for (whole speed : {whole{0}, whole{30}, whole{1000}, kWholeMax}) {
        for (const auto& at : corners) {
            for (float r : rolls) {
                GameState state = started_game();
                state.enemy_count = 1;
                // The player is placed at the point mirrored through the field's centre, so the
                // enemy always heads across the box.
                put_ship(state, 0, 400 - at[0], 200 - at[1]);
                put_ship(state, 1, at[0], at[1]);
                ship(state, 1).speed = speed;
                ScriptedRandom random;
                random.script({r, 0.999f, 0.999f});
                enemy_move(state, random);
                const std::string where = "speed " + std::to_string(speed) + " from (" +
                                          std::to_string(at[0]) + ", " + std::to_string(at[1]) +
                                          "), roll " + std::to_string(r);
                EXPECT_GE(ship(state, 1).dest_x, 20) << where;
                EXPECT_LE(ship(state, 1).dest_x, 380) << where;
                EXPECT_GE(ship(state, 1).dest_y, 20) << where;
                EXPECT_LE(ship(state, 1).dest_y, 180) << where;
            }
        }
    }
}

// Slot 2 is sunk but still draws, while slot 3, with zero durability, draws nothing.
TEST(EnemyAim, DrawsForEverySlotWithDurabilitySunkOrNot) {
    GameState state = enemy_field();
    ship(state, 2).x = 400;
    ship(state, 2).y = 100;
    ship(state, 3).durability = ship(state, 3).damage = 0;  // no durability: no draw, no aim
    ScriptedRandom random;
    // Slot 1's roll of 0.5 leaves its aim unturned, and slot 2's roll of 0.25 turns it by 0.5
    // radian. This is consistent with the 2r − 1 deviation used in enemy_move.
    random.script({0.5f, 0.25f});
    enemy_aim(state, random);

    EXPECT_EQ(random.taken, 2);
    // Both aim 0.3 pixel up per pixel across: 30 pixels up over 100.
    EXPECT_NEAR(ship(state, 1).aim, std::atan(-0.3), 1e-6);
    EXPECT_NEAR(ship(state, 2).aim, -kPi + std::atan(0.3) - 0.5, 1e-6);
    EXPECT_EQ(ship(state, 3).aim, -99);
}

}  // namespace
}  // namespace cirrovane::testing
