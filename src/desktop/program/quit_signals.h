#pragma once

#include <QObject>

namespace cirrovane::desktop {

// Turns SIGTERM, SIGINT and SIGHUP into a clean quit of the application, so a
// game asked to stop by its session or a terminal ends like a closed window:
// a turn in progress stops at once and the program exits with status 0. A
// signal that was ignored when the program started is left ignored.
void quit_on_termination_signals(QObject* parent);

}  // namespace cirrovane::desktop
