/*
 * Ignores SIGPIPE and SIGXFSZ, so failing writes return an error instead.
 */
#include "program/failed_writes.h"

#include <csignal>

namespace cirrovane::desktop {

void let_failed_writes_fail() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace cirrovane::desktop
