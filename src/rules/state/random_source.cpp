/*
 * Gives SeededRandom a seed taken from the system clock's current time.
 */
#include "state/random_source.h"

#include <chrono>

namespace cirrovane {

std::uint64_t SeededRandom::clock_seed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace cirrovane
