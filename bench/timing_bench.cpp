// Timing fidelity of real turns: the game's window and its turn player on the
// game's own frame clock, on a real display (run it under Xvfb), playing the
// stage-20 turn at every speed of the speed menu. A turn's wall time, from
// the firing order to its last frame, is set against the sum of the pauses
// the rules gave its frames, and the process's CPU time against the wall time.
//
//   timing_bench [TURNS_PER_SPEED [FRAME_MS...]]
//
// plays the turn at each pause given, by default every speed of the menu.
// Besides the turns it prints, measured in the same run:
//   - reference: 50 single-shot timers of 20 ms, each started from "now" when
//     the one before rings, the usual way to time frames with a Qt timer;
//   - frames: 50 frames of 20 ms on the game's frame clock and schedule;
//   - late_frame: a turn at the default speed in which one frame's work
//     takes 15 ms, to show that the frames after it make the time up.
// Every line is "name nominal_ms wall_ms error_percent cpu_percent".

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "look/app_setup.h"
#include "playback/qt_frame_timer.h"
#include "session/pause_schedule.h"
#include "stage20.h"

namespace cirrovane::bench {
namespace {

using cirrovane::PauseSchedule;
using desktop::DesktopGame;
using desktop::QtFrameTimer;
using Clock = std::chrono::steady_clock;

double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The game's frame timer; one frame's work can be made late on purpose.
class BenchClock final : public FrameTimer {
  public:
    int alarms = 0;
    int late_at = -1;

    void set_alarm(std::chrono::milliseconds wait, std::function<void()> ring) override {
        const auto asked = Clock::now();
        if (alarms++ == late_at) {
            // The frame's work overruns: busy, as slow drawing would be.
            const auto until = Clock::now() + std::chrono::milliseconds(15);
            while (Clock::now() < until) {
            }
        }
        // The wait was worked out before the overrun: what is left of it.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(asked + wait - Clock::now());
        timer_.set_alarm(std::max(left, std::chrono::milliseconds(0)), std::move(ring));
    }
    void cancel_alarm() override { timer_.cancel_alarm(); }

  private:
    QtFrameTimer timer_;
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

// A measurement under way: started now, finished by whoever sees its end.
class Stopwatch {
  public:
    explicit Stopwatch(double nominal_ms)
        : nominal_ms_(nominal_ms), cpu0_(cpu_seconds()), t0_(Clock::now()) {}
    Run stop() const {
        const auto t1 = Clock::now();
        const double c1 = cpu_seconds();
        return {nominal_ms_, std::chrono::duration<double, std::milli>(t1 - t0_).count(),
                (c1 - cpu0_) * 1000};
    }

  private:
    double nominal_ms_;
    double cpu0_;
    Clock::time_point t0_;
};

// The runs, one after another, each started from the event loop once the one
// before has finished and the window has settled: nothing here waits in a
// loop of its own either.
class Bench {
  public:
    using Step = std::function<void(std::function<void()> done)>;

    Bench() {
        game_.start();
        game_.window().show();
        // A turn is over once its end has been shown.
        game_.live().watch_shows([this](bool before) {
            if (!before && !game_.session().playing() && turn_over_)
                std::exchange(turn_over_, nullptr)();
        });
    }

    void add(Step step) { steps_.push_back(std::move(step)); }

    // Runs every step, then ends the application.
    void run() {
        QTimer::singleShot(300, [this] { next(); });
    }

    // 50 frames of 20 ms: timers started from "now", or the game's clock.
    Step reference_frames() {
        return [this](std::function<void()> done) {
            auto watch = std::make_shared<Stopwatch>(1000);
            auto left = std::make_shared<int>(50);
            auto tick = std::make_shared<std::function<void()>>();
            *tick = [watch, left, tick, done] {
                if ((*left)-- == 0) {
                    print("reference", watch->stop());
                    *tick = nullptr;
                    done();
                    return;
                }
                QTimer::singleShot(20, Qt::PreciseTimer, *tick);
            };
            (*tick)();
        };
    }

    Step game_frames() {
        return [this](std::function<void()> done) {
            auto watch = std::make_shared<Stopwatch>(1000);
            auto left = std::make_shared<int>(50);
            auto schedule = std::make_shared<PauseSchedule>();
            auto tick = std::make_shared<std::function<void()>>();
            *tick = [this, watch, left, schedule, tick, done] {
                if ((*left)-- == 0) {
                    print("frames", watch->stop());
                    *tick = nullptr;
                    done();
                    return;
                }
                const auto wait = std::chrono::ceil<std::chrono::milliseconds>(
                    schedule->next(clock_.now(), 20) - clock_.now());
                clock_.set_alarm(wait, *tick);
            };
            (*tick)();
        };
    }

    // The stage-20 turn at a speed, from the firing order to its last frame.
    Step turn(std::string name, AnimationSpeed speed, int late_at = -1) {
        return [this, name, speed, late_at](std::function<void()> done) {
            game_.submit(ChooseSpeed{speed});
            set_out(game_, random_);
            QTimer::singleShot(50, [this, name, late_at, done] {
                const long long nominal = pauses_of_turn(game_.session().state(), random_);
                auto watch = std::make_shared<Stopwatch>(static_cast<double>(nominal));
                clock_.alarms = 0;
                clock_.late_at = late_at;
                turn_over_ = [this, name, watch, done] {
                    print(name.c_str(), watch->stop());
                    if (game_.session().state().phase != Phase::Move) {
                        std::fprintf(stderr, "the turn did not end back at the move order\n");
                        std::exit(1);
                    }
                    done();
                };
                fire(game_);
            });
        };
    }

  private:
    void next() {
        if (steps_.empty()) {
            QCoreApplication::quit();
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step([this] { QTimer::singleShot(50, [this] { next(); }); });
    }

    testing::ScriptedRandom random_ = stage20_random();
    testing::ScriptedHost host_ = stage20_host();
    BenchClock clock_;
    DesktopGame game_{random_, &clock_, &host_};
    std::deque<Step> steps_;
    std::function<void()> turn_over_;
};

}  // namespace
}  // namespace cirrovane::bench

int main(int argc, char** argv) {
    using namespace cirrovane;
    using namespace cirrovane::bench;
    // Set up as the game sets itself up.
    desktop::prepare_platform();
    QApplication app(argc, argv);
    desktop::prepare_application(app);
    const int turns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // The speeds of the speed menu, slowest first, unless pauses are named.
    std::vector<AnimationSpeed> speeds{AnimationSpeed::Slow, AnimationSpeed::RatherSlow,
                                       AnimationSpeed::Normal, AnimationSpeed::RatherFast,
                                       AnimationSpeed::Fast};
    if (argc > 2) {
        speeds.clear();
        for (int i = 2; i < argc; ++i)
            speeds.push_back(static_cast<AnimationSpeed>((30 - std::atoi(argv[i])) / 5));
    }

    Bench bench;
    std::printf("%-12s %10s %10s %8s %7s\n", "# name", "nominal_ms", "wall_ms", "error_%", "cpu_%");
    bench.add(bench.reference_frames());
    bench.add(bench.game_frames());
    for (const AnimationSpeed speed : speeds) {
        const std::string name = "turn_" + std::to_string(30 - 5 * static_cast<int>(speed));
        for (int i = 0; i < turns; ++i)
            bench.add(bench.turn(name, speed));
    }
    bench.add(bench.turn("late_frame", AnimationSpeed::Normal, 40));
    bench.run();
    return QApplication::exec();
}
