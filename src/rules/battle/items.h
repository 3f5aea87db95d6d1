#pragma once

#include "state/game_state.h"

namespace cirrovane {

// A repair kit mends a fifth of the durability, never below no damage. Only
// with the battle area showing; it takes no turn.
void use_repair_kit(GameState& state);
// Arms a booster for the coming move order. Each use spends one, even when
// one is armed already.
void arm_booster(GameState& state);
// Chooses the shell kind for the next volley; a special kind out of stock
// falls back to normal. While orders are being given the volley follows the
// choice.
void choose_shell(GameState& state, ShellKind kind);
// The pause between animation frames: 30 ms for the slowest speed down to
// 10 ms for the fastest.
void set_speed(GameState& state, AnimationSpeed speed);
// The speed whose pause the game uses now, if it is one of the menu's.
std::optional<AnimationSpeed> current_speed(const GameState& state);

}  // namespace cirrovane
