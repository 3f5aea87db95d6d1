#pragma once

#include <QtGlobal>
#include <cstdio>
#include <string>

namespace cirrovane::desktop {

// For the window test: when CIRROVANE_REPORT_PROMPT is set, prints
// "prompt <caption>" on standard output each time the order prompt shows a
// new caption, and "interrupted <caption>" when a close request or a signal
// cuts a running handler short, with the caption the prompt showed then. A
// test can so wait until a turn is under way before it sends its input, and
// tell afterwards that the input arrived while the turn ran. Off unless asked
// for.
inline void report_prompt_if_asked(const char* event, const std::string& caption) {
    static const bool asked = !qEnvironmentVariableIsEmpty("CIRROVANE_REPORT_PROMPT");
    if (!asked) return;
    std::printf("%s %s\n", event, caption.c_str());
    std::fflush(stdout);
}

}  // namespace cirrovane::desktop
