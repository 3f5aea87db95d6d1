#include <QApplication>

#include "platform/app_setup.h"
#include "platform/first_paint.h"
#include "platform/form_view.h"
#include "platform/qt_services.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
    cirrovane::platform::prepare_platform();
    QApplication app(argc, argv);
    cirrovane::platform::prepare_application(app);

    cirrovane::platform::QtServices services;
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
