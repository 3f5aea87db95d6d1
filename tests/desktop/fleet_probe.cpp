// The game's window, offscreen, loading the save in the current folder again
// and again: each load sets up a new fleet of the saved stage and reads the
// ship pictures from the folder. Prints the peak resident memory at the end,
// for the test and the benchmark of pictures that claim huge sizes:
//
//   fleet_probe [LOADS]          prints "peak_kb N"; LOADS defaults to 8
//   fleet_probe --hostile DIR    writes five such pictures into DIR
//
// The random draws come from the generator's fixed default seed, so that
// every run sets up the same fleets.
#include <sys/resource.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "hostile_pictures.h"
#include "platform/app_setup.h"
#include "platform/form_view.h"
#include "platform/qt_services.h"
#include "savedata/save_commands.h"
#include "window/main_window.h"

namespace {

class AnsweringServices : public cirrovane::platform::QtServices {
  public:
    void seed_random_from_clock() override {}
    cirrovane::MsgResult message_box(std::string_view text, std::string_view,
                                     cirrovane::MsgButtons buttons, cirrovane::MsgIcon) override {
        if (buttons == cirrovane::MsgButtons::YesNo) return cirrovane::MsgResult::Yes;
        // Any other box means the load failed, and the figure would mean
        // nothing.
        std::fprintf(stderr, "fleet_probe: %.*s\n", static_cast<int>(text.size()), text.data());
        std::exit(1);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--hostile") {
        cirrovane::testing::write_hostile_pictures(argv[2]);
        return 0;
    }
    const int loads = argc > 1 ? std::atoi(argv[1]) : 8;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cirrovane::platform::prepare_application(app);

    AnsweringServices services;
    cirrovane::Form1 form(services);
    cirrovane::build_form(form);
    cirrovane::platform::FormView view(form, services);
    view.load();
    view.show();
    for (int i = 0; i < loads; ++i) {
        view.dispatch([&form] { cirrovane::loaddata_click(form); });
        view.paint_now();
        QCoreApplication::processEvents();
    }

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_kb %ld\n", usage.ru_maxrss);
    return 0;
}
