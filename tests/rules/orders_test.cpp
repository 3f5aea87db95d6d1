/*
 * Drives give_move_order from a started game and compares whole GameState values, so any field the
 * order writes beyond the expected ones fails the test. An accepted order sets the player's
 * destination, disarms the booster and moves the phase to Attack. In the Attack, Wait and GameOver
 * phases the order is refused and the state is left untouched.
 */
#include "battle/orders.h"

#include <gtest/gtest.h>

#include "battle_field.h"

namespace cirrovane::testing {
namespace {

TEST(MoveOrder, SetsTheDestinationByReachSpendsTheBoosterAndWaitsForTheAim) {
    GameState state = started_game(7);
    put_ship(state, kPlayer, 200, 100);
    state.booster_armed = true;  // this order reaches 60 instead of 30
    const GameState before = state;

    ASSERT_TRUE(give_move_order(state, {390, 100}));
    // The target is 190 to the right, past the reach of 60, so it is pulled back along the level
    // line to 200 + 60 = 260.
    EXPECT_FLOAT_EQ(player(state).dest_x, 260);
    EXPECT_FLOAT_EQ(player(state).dest_y, 100);
    EXPECT_FALSE(state.booster_armed);
    EXPECT_EQ(state.phase, Phase::Attack);
    // The ship has not moved, and nothing else changed.
    GameState only_the_order = before;
    player(only_the_order).dest_x = 260;
    player(only_the_order).dest_y = 100;
    only_the_order.booster_armed = false;
    only_the_order.phase = Phase::Attack;
    EXPECT_EQ(state, only_the_order);
}

TEST(MoveOrder, IsTakenOnlyWhileTheGameWaitsForOne) {
    for (Phase phase : {Phase::Attack, Phase::Wait, Phase::GameOver}) {
        GameState state = started_game();
        state.phase = phase;
        state.booster_armed = true;
        const GameState before = state;
        EXPECT_FALSE(give_move_order(state, {120, 80})) << static_cast<int>(phase);
        EXPECT_EQ(state, before) << static_cast<int>(phase);
    }
}

}  // namespace
}  // namespace cirrovane::testing
