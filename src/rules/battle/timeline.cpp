/*
 * Out-of-line Timeline members: pause adds a rounded Pause event, and the two tallies walk the
 * events, counting Pause events and summing their milliseconds.
 */
#include "battle/timeline.h"

#include <cmath>

namespace cirrovane {

void Timeline::pause(double ms) {
    const double rounded = std::nearbyint(ms);
    // A non-positive or NaN rounding fails the test and gives 0; 2.5 ms rounds to 2.
    add({.what = Happening::Pause,
         .amount = rounded > 0 ? clamp_whole(std::llround(rounded)) : whole{0}});
}

long long Timeline::total_pause_ms() const {
    long long total = 0;
    for (const Event& e : events)
        if (e.what == Happening::Pause) total += e.amount;
    return total;
}

int Timeline::frame_count() const {
    int frames = 0;
    for (const Event& e : events)
        if (e.what == Happening::Pause) ++frames;
    return frames;
}

}  // namespace cirrovane
