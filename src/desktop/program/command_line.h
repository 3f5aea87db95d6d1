#pragma once

#include <QStringList>

namespace cirrovane::desktop {

struct CommandLine {
    int exit_status = -1;  // 0 or more: end the program with this status
    // Play in the player's data folder instead of the current one, as the
    // desktop entry asks.
    bool player_folder = false;
};

// The command line every Linux program understands: --help and --version
// print and end the program with status 0 (1, with a line on stderr, when
// their output cannot be written); anything but them and --player-folder is
// refused with a one-line error on stderr and status 2. Runs before the
// application object exists, so --help works without a display.
CommandLine handle_command_line(const QStringList& arguments);

}  // namespace cirrovane::desktop
