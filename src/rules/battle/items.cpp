/*
 * Handles the player's item and option commands: repair kits, boosters, shell choice and animation
 * speed. Kits and boosters change nothing outside the screen or phase they need.
 */
#include "battle/items.h"

namespace cirrovane {

void use_repair_kit(GameState& state) {
    Ship& ship = player(state);
    if (state.repair_kits > 0 && ship.damage > 0 && state.screen == Screen::Battle) {
        // For example, with durability 100, damage 30 becomes 30 − 20 = 10. Damage 15 becomes −5,
        // which the line below raises to 0.
        ship.damage = round_whole(ship.damage - ship.durability / 5.0);
        state.repair_kits = static_cast<whole>(state.repair_kits - 1);
    }
    if (ship.damage < 0) ship.damage = 0;
}

void arm_booster(GameState& state) {
    if (state.phase == Phase::Move && state.screen == Screen::Battle && state.boosters > 0) {
        state.boosters = static_cast<whole>(state.boosters - 1);
        state.booster_armed = true;
    }
}

void choose_shell(GameState& state, ShellKind kind) {
    // Normal needs no stock, so shells_held is only asked about special kinds.
    if (kind != ShellKind::Normal && shells_held(state, kind) <= 0) kind = ShellKind::Normal;
    state.chosen_shell = kind;
    if (state.phase == Phase::Move || state.phase == Phase::Attack) state.volley_shell = kind;
}

void set_speed(GameState& state, AnimationSpeed speed) {
    // Speed 0 gives 30 ms, and each step down the menu takes 5 ms off.
    state.frame_ms = static_cast<float>(30 - 5 * static_cast<int>(speed));
}

std::optional<AnimationSpeed> current_speed(const GameState& state) {
    for (int i = 0; i < static_cast<int>(kAnimationSpeeds); ++i) {
        // The comparison is exact. A frame_ms of 20, as start_game sets, matches speed 2.
        if (state.frame_ms == static_cast<float>(30 - 5 * i)) return static_cast<AnimationSpeed>(i);
    }
    return std::nullopt;
}

}  // namespace cirrovane
