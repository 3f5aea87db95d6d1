#pragma once

#include <chrono>
#include <cstdint>

namespace cirrovane {

// A seed from the system clock, so that every start of the game plays a new
// one. Only a program reads the clock; the rules take whatever seed they are
// given.
inline std::uint64_t clock_seed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace cirrovane
