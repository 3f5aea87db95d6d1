/*
 * Hands out scripted draws in order and counts each one, then uses the seeded fallback, or throws
 * once the script is spent with no fallback.
 */
#include "scripted_random.h"

#include <stdexcept>

namespace cirrovane::testing {

float ScriptedRandom::next() {
    ++taken;
    if (!draws.empty()) {
        const float r = draws.front();
        draws.pop_front();
        return r;
    }
    if (!fallback_) throw std::logic_error("the test ran out of scripted random draws");
    return fallback_->next();
}

}  // namespace cirrovane::testing
