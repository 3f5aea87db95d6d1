#pragma once

#include <optional>
#include <vector>

#include "battle/timeline.h"

namespace cirrovane::testing {

// One frame of a turn: what happened since the last pause, and how long it
// then stays on screen.
struct Frame {
    std::vector<Event> events;
    int pause_ms = 0;
};

// A timeline cut into its frames; what follows the last pause closes no frame.
struct Frames {
    std::vector<Frame> frames;
    std::vector<Event> after;
};

inline Frames frames_of(const Timeline& timeline) {
    Frames cut;
    std::vector<Event> open;
    for (const Event& e : timeline.events) {
        if (e.what == Happening::Pause) {
            cut.frames.push_back({open, e.amount});
            open.clear();
        } else {
            open.push_back(e);
        }
    }
    cut.after = open;
    return cut;
}

inline std::vector<int> pauses_of(const Timeline& timeline) {
    std::vector<int> pauses;
    for (const Event& e : timeline.events)
        if (e.what == Happening::Pause) pauses.push_back(e.amount);
    return pauses;
}

// The events of one kind, in order.
inline std::vector<Event> events_of(const Timeline& timeline, Happening what) {
    std::vector<Event> found;
    for (const Event& e : timeline.events)
        if (e.what == what) found.push_back(e);
    return found;
}

// Where a frame last showed the shell of `ship`'s gun `gun` (from 0), if it
// showed it at all.
inline std::optional<Event> shell_shown(const Frame& frame, int ship, int gun) {
    std::optional<Event> last;
    for (const Event& e : frame.events)
        if (e.what == Happening::ShellAt && e.ship == ship && e.gun == gun) last = e;
    return last;
}

}  // namespace cirrovane::testing
