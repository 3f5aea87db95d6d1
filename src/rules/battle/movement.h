#pragma once

#include "battle/timeline.h"
#include "state/game_state.h"

namespace cirrovane {

// A glide takes this many frames, the ships moving an equal step in each.
inline constexpr int kGlideSteps = 20;

// All afloat ships glide to their destinations in 20 frames; then every ship
// in play, sunk ones unseen, stands at its destination.
void glide(GameState& state, Timeline& timeline);

}  // namespace cirrovane
