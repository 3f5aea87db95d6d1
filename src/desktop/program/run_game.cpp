#include "program/run_game.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/player_folder.h"
#include "files/program_folder.h"
#include "files/remembered_zoom.h"
#include "look/app_setup.h"
#include "look/font_check.h"
#include "program/command_line.h"
#include "program/display_check.h"
#include "program/failed_writes.h"
#include "program/quit_signals.h"
#include "session/clock_seed.h"
#include "state/random_source.h"

namespace cirrovane::desktop {

int run_game(int argc, char** argv, const std::function<void(DesktopGame&)>& observe) {
    QCoreApplication::setApplicationName("cirrovane");
    QCoreApplication::setApplicationVersion(CIRROVANE_VERSION);
    QGuiApplication::setDesktopFileName("cirrovane");
    // The command line is read before the window system is reached, so that
    // --help and --version work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = handle_command_line(arguments);
    if (command.exit_status >= 0) return command.exit_status;
    let_failed_writes_fail();
    // Found before the current folder changes: argv[0] may be relative to it.
    const std::string data_folder = installed_data_folder(argv[0]);
    if (command.player_folder) {
        const std::string problem =
            enter_player_folder(player_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
        if (!problem.empty()) {
            std::fprintf(stderr, "cirrovane: cannot play in the player's folder: %s\n",
                         problem.c_str());
            return 1;
        }
    }

    DisplayCheck display;
    if (!display.problem().empty()) {
        std::fprintf(stderr, "cirrovane: %s\n", display.problem().c_str());
        return 1;
    }
    prepare_platform();
    QApplication app(argc, argv);
    display.qt_connected();
    prepare_application(app);
    say_if_japanese_font_missing();
    quit_on_termination_signals(&app);

    SeededRandom random(clock_seed());
    DesktopGame game(random);
    game.pictures().set_data_folder(data_folder);
    // The settings file is the program's to read and write, not the window's.
    game.start(remembered_zoom(), [](int zoom) { remember_zoom(zoom); });
    if (observe) observe(game);
    game.window().show();
    return QApplication::exec();
}

}  // namespace cirrovane::desktop
