#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app_setup.h"
#include "platform/command_line.h"
#include "platform/first_paint.h"
#include "platform/form_view.h"
#include "platform/player_folder.h"
#include "platform/program_folder.h"
#include "platform/qt_services.h"
#include "platform/quit_signals.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("cirrovane");
    QCoreApplication::setApplicationVersion(CIRROVANE_VERSION);
    QGuiApplication::setDesktopFileName("cirrovane");
    // The command line is read before the window system is reached, so that
    // --help and --version work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto command = cirrovane::platform::handle_command_line(arguments);
    if (command.exit_status >= 0) return command.exit_status;
    // Found before the current folder changes: argv[0] may be relative to it.
    const std::string data_folder = cirrovane::platform::installed_data_folder(argv[0]);
    if (command.player_folder) {
        const std::string problem = cirrovane::platform::enter_player_folder(
            cirrovane::platform::player_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
        if (!problem.empty()) {
            std::fprintf(stderr, "cirrovane: cannot play in the player's folder: %s\n",
                         problem.c_str());
            return 1;
        }
    }

    cirrovane::platform::prepare_platform();
    QApplication app(argc, argv);
    cirrovane::platform::prepare_application(app);
    cirrovane::platform::quit_on_termination_signals(&app);

    cirrovane::platform::QtServices services;
    services.pictures().set_data_folder(data_folder);
    cirrovane::Form1 form(services);
    cirrovane::build_form(form);
    cirrovane::platform::FormView view(form, services);
    view.load();
    // Load may already have closed the window; then there is nothing to show.
    if (services.closing()) return 0;
    cirrovane::platform::report_first_paint_if_asked(view);
    view.show();
    return QApplication::exec();
}
