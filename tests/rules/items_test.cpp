/*
 * Tests the battle items and menu settings on a freshly started game. Menu speeds map to frame
 * pauses and back. A repair kit mends a fifth of durability, rounded, only in battle. A booster
 * arms only while a move order is due. A shell choice is kept, but it reaches the volley only
 * while orders are being given, and a special kind out of stock becomes Normal.
 */
#include "battle/items.h"

#include <gtest/gtest.h>

#include <optional>

#include "battle_field.h"

namespace cirrovane::testing {
namespace {

// A started game reports Normal, at a 20 ms pause. Each set_speed must round-trip through
// current_speed.
TEST(Speed, SetsTheFramePauseOfEachMenuSpeed) {
    GameState state = started_game();
    EXPECT_EQ(current_speed(state), AnimationSpeed::Normal);
    const struct {
        AnimationSpeed speed;
        float frame_ms;
    } cases[] = {
        {AnimationSpeed::Slow, 30},   {AnimationSpeed::RatherSlow, 25},
        {AnimationSpeed::Normal, 20}, {AnimationSpeed::RatherFast, 15},
        {AnimationSpeed::Fast, 10},
    };
    for (const auto& c : cases) {
        set_speed(state, c.speed);
        EXPECT_EQ(state.frame_ms, c.frame_ms);
        EXPECT_EQ(current_speed(state), c.speed);
    }
    // 12 ms lies between the menu values, so current_speed matches no menu speed and returns
    // nullopt.
    state.frame_ms = 12;
    EXPECT_EQ(current_speed(state), std::nullopt);
}

// Damage drops by durability / 5, with the result rounded to nearest and floored at zero. A kit is
// spent only when there is damage, the screen is Battle and at least one kit is left.
TEST(RepairKit, MendsAFifthRoundedNeverBelowZeroAndOnlyInBattle) {
    struct Case {
        const char* name;
        whole durability, damage;
        Screen screen;
        whole kits;
        whole damage_after, kits_after;
    };
    const Screen battle = Screen::Battle;
    // Each case gives the durability, the starting damage, the screen, the kits held, and then the
    // expected damage and kits afterwards. For example, "a fifth of 100" mends 50 − 20 = 30.
    const Case cases[] = {
        {"no damage: nothing, the kit kept", 100, 0, battle, 3, 0, 3},
        {"never below 0", 100, 15, battle, 3, 0, 2},
        {"exactly a fifth", 100, 20, battle, 3, 0, 2},
        {"a fifth of 100", 100, 50, battle, 3, 30, 2},
        // 153 / 5 is 30.6: 61 - 30.6 = 30.4 rounds down, where whole
        // division (61 - 30) would leave 31.
        {"30.4 rounds down", 153, 61, battle, 3, 30, 2},
        // 152 / 5 is 30.4: 61 - 30.4 = 30.6 rounds up, where the floor
        // would leave 30.
        {"30.6 rounds up", 152, 61, battle, 3, 31, 2},
        {"the last kit", 100, 50, battle, 1, 30, 0},
        {"not on the refit screen", 100, 50, Screen::Refit, 3, 50, 3},
        {"no kit left", 100, 50, battle, 0, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = started_game();
        player(state).durability = c.durability;
        player(state).damage = c.damage;
        state.repair_kits = c.kits;
        state.screen = c.screen;
        use_repair_kit(state);
        EXPECT_EQ(player(state).damage, c.damage_after);
        EXPECT_EQ(state.repair_kits, c.kits_after);
    }
}

// After two calls from the started game, the booster is armed with one left. The loop then shows
// that Attack, Wait and GameOver neither arm nor spend.
TEST(Booster, ArmsOnlyWhileAMoveOrderIsDueInBattleAndSpendsOneEachTime) {
    GameState state = started_game();
    arm_booster(state);
    arm_booster(state);
    EXPECT_TRUE(state.booster_armed);
    EXPECT_EQ(state.boosters, 1);

    for (Phase phase : {Phase::Attack, Phase::Wait, Phase::GameOver}) {
        state.phase = phase;
        state.booster_armed = false;
        arm_booster(state);
        EXPECT_FALSE(state.booster_armed) << static_cast<int>(phase);
        EXPECT_EQ(state.boosters, 1) << static_cast<int>(phase);
    }
    state.phase = Phase::Move;
    // A Move phase is not enough on its own: the Refit screen blocks arming as well.
    state.screen = Screen::Refit;
    arm_booster(state);
    EXPECT_FALSE(state.booster_armed);
    EXPECT_EQ(state.boosters, 1);

    // The last booster arms; with none left, nothing does.
    state.screen = Screen::Battle;
    arm_booster(state);
    EXPECT_TRUE(state.booster_armed);
    EXPECT_EQ(state.boosters, 0);
    // The booster is disarmed by hand, so the next call would visibly re-arm it if the empty stock
    // did not stop it.
    state.booster_armed = false;
    arm_booster(state);
    EXPECT_FALSE(state.booster_armed);
    EXPECT_EQ(state.boosters, 0);
}

// With no swallow shells in stock, both the chosen and the volley kind fall back to Normal.
TEST(ShellChoice, ASpecialKindOutOfStockFallsBackToNormal) {
    GameState state = started_game();
    state.swallow_shells = 0;
    choose_shell(state, ShellKind::Swallow);
    EXPECT_EQ(state.chosen_shell, ShellKind::Normal);
    EXPECT_EQ(state.volley_shell, ShellKind::Normal);

    // The last shell in stock may be chosen.
    state.burst_shells = 1;
    choose_shell(state, ShellKind::Burst);
    EXPECT_EQ(state.chosen_shell, ShellKind::Burst);
    EXPECT_EQ(state.volley_shell, ShellKind::Burst);
}

// The choice is always recorded. The volley kind changes only in Move and Attack, and in Wait and
// GameOver it keeps the started game's Normal.
TEST(ShellChoice, TheVolleyFollowsTheChoiceOnlyWhileOrdersAreGiven) {
    const struct {
        Phase phase;
        ShellKind volley;
    } cases[] = {
        {Phase::Move, ShellKind::Swallow},
        {Phase::Attack, ShellKind::Swallow},
        {Phase::Wait, ShellKind::Normal},
        {Phase::GameOver, ShellKind::Normal},
    };
    for (const auto& c : cases) {
        GameState state = started_game();
        state.phase = c.phase;
        choose_shell(state, ShellKind::Swallow);
        EXPECT_EQ(state.chosen_shell, ShellKind::Swallow) << static_cast<int>(c.phase);
        EXPECT_EQ(state.volley_shell, c.volley) << static_cast<int>(c.phase);
    }
}

}  // namespace
}  // namespace cirrovane::testing
