#include <QApplication>
#include <QStringList>

#include "platform/app_setup.h"
#include "platform/command_line.h"
#include "platform/first_paint.h"
#include "platform/form_view.h"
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
    if (const int status = cirrovane::platform::handle_command_line(arguments); status >= 0)
        return status;

    cirrovane::platform::prepare_platform();
    QApplication app(argc, argv);
    cirrovane::platform::prepare_application(app);
    cirrovane::platform::quit_on_termination_signals(&app);

    cirrovane::platform::QtServices services;
    services.pictures().set_data_folder(cirrovane::platform::installed_data_folder(argv[0]));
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
