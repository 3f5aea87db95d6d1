// Timing fidelity of real turns: the game's window and its real pauses, on a
// real display (run it under Xvfb), playing the stage-20 turn at every speed
// of the speed menu. A turn's wall time is set against the sum of the pauses
// the rules asked for, and the process's CPU time against the wall time.
//
//   timing_bench [TURNS_PER_SPEED [WAIT_MS...]]
//
// plays the turn at each wait_ms given, by default every speed of the menu.
// Besides the turns it prints, measured in the same run:
//   - reference: 50 pauses of 20 ms, each a QEventLoop ended by a precise
//     QTimer started from "now", the usual way to pause a Qt program;
//   - pauses: the same 50 pauses through the game's own pause;
//   - late_frame: a turn at the default speed in which one frame's work
//     takes 15 ms, to show that the frames after it make the time up.
// Every line is "name nominal_ms wall_ms error_percent cpu_percent".

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

#include "fleet.h"
#include "platform/app_setup.h"
#include "platform/form_view.h"
#include "platform/qt_services.h"
#include "window/main_window.h"

namespace cirrovane::bench {
namespace {

using platform::FormView;
using platform::QtServices;
using Clock = std::chrono::steady_clock;

double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The real services with the turn's fixed random sequence, counting what the
// rules ask of the pause. One frame can be made late on purpose.
class TimedServices : public QtServices {
  public:
    FastRandom random_source;
    long long requested_ms = 0;
    int pauses = 0;
    int late_at = -1;
    std::chrono::milliseconds late_by{0};

    void seed_random_from_clock() override { random_source.seed(kTurnSeed); }
    float random() override { return random_source.next(); }
    void pause(int ms) override {
        if (pauses == late_at) {
            // The frame's work overruns: busy, as slow drawing would be.
            const auto until = Clock::now() + late_by;
            while (Clock::now() < until) {
            }
        }
        ++pauses;
        requested_ms += ms;
        QtServices::pause(ms);
    }
};

struct Run {
    double nominal_ms = 0, wall_ms = 0, cpu_ms = 0;
    double error_percent() const { return (wall_ms - nominal_ms) / nominal_ms * 100; }
    double cpu_percent() const { return cpu_ms / wall_ms * 100; }
};

void print(const char* name, const Run& r) {
    std::printf("%-12s %10.1f %10.1f %+8.3f %7.2f\n", name, r.nominal_ms, r.wall_ms,
                r.error_percent(), r.cpu_percent());
    std::fflush(stdout);
}

Run measure(double nominal_ms, const std::function<void()>& work) {
    const double c0 = cpu_seconds();
    const auto t0 = Clock::now();
    work();
    const auto t1 = Clock::now();
    const double c1 = cpu_seconds();
    return {nominal_ms, std::chrono::duration<double, std::milli>(t1 - t0).count(),
            (c1 - c0) * 1000};
}

class Bench {
  public:
    Bench() {
        build_form(form_);
        view_ = std::make_unique<FormView>(form_, services_);
        view_->load();
        stage20_fleet(form_);
        start_state_ = form_.st;
        start_controls_ = form_.ui;
        view_->show();
        idle(300);
    }

    // Lets the window settle and paint, outside any measurement.
    void idle(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // The stage-20 turn at a speed, from the firing click to "move".
    Run turn(float wait_ms, int late_at = -1) {
        form_.st = start_state_;
        form_.ui = start_controls_;
        form_.st.wait_ms = wait_ms;
        services_.seed_random_from_clock();
        services_.requested_ms = 0;
        services_.pauses = 0;
        services_.late_at = late_at;
        services_.late_by = std::chrono::milliseconds(15);
        view_->sync();
        idle(50);
        Run r = measure(0, [this] { view_->dispatch([this] { fire(form_); }); });
        r.nominal_ms = static_cast<double>(services_.requested_ms);
        if (form_.st.mode != mode::kMove) {
            std::fprintf(stderr, "the turn did not end back in move\n");
            std::exit(1);
        }
        return r;
    }

    // Fifty pauses of 20 ms through the game's pause, as one handler.
    Run game_pauses() {
        services_.late_at = -1;
        return measure(1000, [this] {
            view_->dispatch([this] {
                for (int i = 0; i < 50; ++i)
                    services_.pause(20);
            });
        });
    }

  private:
    TimedServices services_;
    Form1 form_{services_};
    std::unique_ptr<FormView> view_;
    GameState start_state_;
    Controls start_controls_;
};

// Fifty pauses of 20 ms, each timed from its own start.
Run reference_pauses() {
    return measure(1000, [] {
        for (int i = 0; i < 50; ++i) {
            QEventLoop loop;
            QTimer timer;
            timer.setTimerType(Qt::PreciseTimer);
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(20);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
    });
}

}  // namespace
}  // namespace cirrovane::bench

int main(int argc, char** argv) {
    using namespace cirrovane::bench;
    // Set up as the game sets itself up.
    cirrovane::platform::prepare_platform();
    QApplication app(argc, argv);
    cirrovane::platform::prepare_application(app);
    const int turns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // The speeds of the speed menu, slowest first, unless others are named.
    std::vector<float> waits{30, 25, 20, 15, 10};
    if (argc > 2) {
        waits.clear();
        for (int i = 2; i < argc; ++i)
            waits.push_back(static_cast<float>(std::atof(argv[i])));
    }

    Bench bench;
    std::printf("%-12s %10s %10s %8s %7s\n", "# name", "nominal_ms", "wall_ms", "error_%", "cpu_%");
    print("reference", reference_pauses());
    print("pauses", bench.game_pauses());
    for (const float wait : waits) {
        for (int i = 0; i < turns; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "turn_%g", static_cast<double>(wait));
            print(name, bench.turn(wait));
        }
    }
    print("late_frame", bench.turn(20, 40));
    return 0;
}
