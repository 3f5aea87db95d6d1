#pragma once

#include <QStringList>

namespace cirrovane::desktop {

// The command line every Linux program understands: --help and --version
// print and end the program with status 0 (1, with a line on stderr, when
// their output cannot be written); anything else is refused with a
// one-line error on stderr and status 2. Returns the status to exit with, or
// -1 to go on and start the game. Runs before the application object exists,
// so --help works without a display.
int handle_command_line(const QStringList& arguments);

}  // namespace cirrovane::desktop
