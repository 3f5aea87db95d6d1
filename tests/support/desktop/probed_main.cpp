// The game as the tests of the real program and the benchmarks run it: the
// same program, with reports of what the player sees on standard output when
// the environment asks for them. The game a player installs has none.
#include <QtGlobal>

#include "first_paint.h"
#include "program/run_game.h"
#include "seen_report.h"

int main(int argc, char** argv) {
    using namespace cirrovane::desktop;
    return run_game(argc, argv, [](DesktopGame& game) {
        if (!qEnvironmentVariableIsEmpty("CIRROVANE_REPORT_FIRST_PAINT"))
            report_first_paint(game.window());
        if (!qEnvironmentVariableIsEmpty("CIRROVANE_REPORT_PROMPT")) report_what_is_seen(game);
    });
}
