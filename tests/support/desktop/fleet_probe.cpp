// The game's window, offscreen, loading the save in the current folder again
// and again: each load sets up a new fleet of the saved stage and reads the
// ship pictures from the folder. Prints the peak resident memory at the end,
// for the test and the benchmark of pictures that claim huge sizes:
//
//   fleet_probe [LOADS]          prints "peak_kb N"; LOADS defaults to 8
//   fleet_probe --hostile DIR    writes five such pictures into DIR
//   fleet_probe --icons DIR      writes five icons whose headers lie into DIR
//
// The random draws come from a fixed seed, so that every run sets up the same
// fleets; under this one the eight loads of a stage-30 save bring every kind
// of enemy, and so every picture.
#include <sys/resource.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "disk_host.h"
#include "game/desktop_game.h"
#include "hostile_pictures.h"
#include "look/app_setup.h"

int main(int argc, char** argv) {
    using namespace cirrovane;
    if (argc == 3 && std::string(argv[1]) == "--hostile") {
        testing::write_hostile_pictures(argv[2]);
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        cirrovane::testing::write_lying_icons(argv[2]);
        return 0;
    }
    const int loads = argc > 1 ? std::atoi(argv[1]) : 8;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    desktop::prepare_application(app);

    SeededRandom random(2);
    testing::DiskHost host;
    desktop::DesktopGame game(random, nullptr, &host);
    game.start();
    game.window().show();
    for (int i = 0; i < loads; ++i) {
        game.submit(LoadGame{});
        game.submit(Answer{true});
        if (const std::optional<MessageBox>& box = game.screen().box) {
            // Any message means the load failed, and the figure would mean nothing.
            std::fprintf(stderr, "fleet_probe: %s\n", box->text.c_str());
            return 1;
        }
        QCoreApplication::processEvents();
    }

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_kb %ld\n", usage.ru_maxrss);
    return 0;
}
