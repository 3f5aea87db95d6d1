#pragma once

#include <cstdint>
#include <string>

#include "screen/screen_model.h"
#include "state/game_state.h"

namespace cirrovane::replay {

// Every field of the game and of the screen as text, the same on every
// platform and compiler: whole numbers in decimal, reals as the bits they
// hold, so that two builds agree only when they agree exactly.
std::string dump(const GameState& state);
std::string dump(const ScreenModel& screen);

// A short fingerprint of a dump (64-bit FNV-1a), for comparing long runs.
std::uint64_t fingerprint(const std::string& text);

}  // namespace cirrovane::replay
