#pragma once

#include <QtGlobal>
#include <cstdio>
#include <string>

namespace cirrovane::desktop {

// For the tests of the real program: when CIRROVANE_REPORT_PROMPT is set,
// prints "prompt <caption>" on standard output each time the order prompt
// shows a new caption, and "interrupted <caption>" when a close request or a
// signal cuts a running handler short, with the caption the prompt showed
// then. A test can so wait until a turn is under way before it sends its
// input, and tell afterwards that the input arrived while the turn ran. It
// also prints "button <name> <caption>" when a button's caption changes and
// "sight <x> <y>" when the keyboard's sight moves, for a test that plays by
// keys to see where they went. Off unless asked for.
inline bool report_asked() {
    static const bool asked = !qEnvironmentVariableIsEmpty("CIRROVANE_REPORT_PROMPT");
    return asked;
}

inline void report_prompt_if_asked(const char* event, const std::string& caption) {
    if (!report_asked()) return;
    std::printf("%s %s\n", event, caption.c_str());
    std::fflush(stdout);
}

}  // namespace cirrovane::desktop
