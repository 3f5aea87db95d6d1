// The cost of showing one animation frame: the model mirrored onto the widgets
// and the battle area painted, with six ships, thirty shells, their labels, the
// damage label and the aim line all moved a little since the last frame.
// Offscreen, so that no display server's time is counted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench_stats.h"
#include "fleet.h"
#include "platform/app_setup.h"
#include "platform/battle_view.h"
#include "platform/form_view.h"
#include "platform/qt_services.h"
#include "window/main_window.h"

namespace cirrovane::bench {
namespace {

using platform::FormView;
using platform::QtServices;

// The game's window, shown, with the stage-20 fleet in the air.
struct Scene {
    QtServices services;
    Form1 form{services};
    std::unique_ptr<FormView> view;

    Scene() {
        build_form(form);
        view = std::make_unique<FormView>(form, services);
        view->load();
        stage20_fleet(form);
        Controls& ui = form.ui;
        // Thirty shells in flight, spread over the battle area.
        for (int k = 1; k <= kShellSlots; ++k) {
            ui.ball(k).left = static_cast<float>(12 * k);
            ui.ball(k).top = static_cast<float>(20 + (k * 37) % 160);
            ui.ball(k).visible = true;
        }
        ui.dmgview.caption = "42";
        ui.dmgview.visible = true;
        ui.Line1.border_color = kRed;
        view->show();
        view->sync();
        for (int i = 0; i < 50 && !view->windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
    }

    // Runs the event loop until nothing is left to do, as a pause's does.
    void settle() {
        view->sync();
        QCoreApplication::processEvents();
        view->events_processed();
    }

    // Moves everything in the battle area by one pixel, back and forth.
    void move_everything(int frame) {
        Controls& ui = form.ui;
        const float d = (frame % 2 == 0) ? 1.0f : -1.0f;
        for (int s = 0; s <= 5; ++s) {
            ui.ship(s).left += d;
            ui.ship(s).top += d;
            ui.shipno2(s).left = ui.ship(s).left + ui.ship(s).width + 5;
            ui.shipno2(s).top = ui.ship(s).top;
        }
        for (int k = 1; k <= kShellSlots; ++k) {
            ui.ball(k).left += 2 * d;
            ui.ball(k).top += d;
        }
        // A hit shows a new damage figure once every ten frames of its effect.
        if (frame % 10 == 0) ui.dmgview.caption = std::to_string(40 + frame % 20);
        ui.dmgview.top += d;
        ui.Line1.x2 += d;
        ui.Line1.y2 -= d;
    }
};

// Made in main, between the application and its end.
Scene* the_scene = nullptr;
Scene& scene() { return *the_scene; }

// Times one frame per iteration, as shown by show_frame, and reports the
// median beside Google Benchmark's mean.
template <class ShowFrame>
void time_frames(benchmark::State& state, ShowFrame show_frame) {
    Scene& s = scene();
    std::vector<double> samples;
    samples.reserve(1 << 16);
    int frame = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.move_everything(++frame);
        show_frame(s);
        const auto t1 = std::chrono::steady_clock::now();
        s.view->events_processed();
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds);
    }
    report_median(state, samples);
}

// How a pause shows a frame: the model is pushed onto the widgets, and the
// event loop paints what changed.
void BM_FrameThroughEventLoop(benchmark::State& state) {
    time_frames(state, [](Scene& s) {
        s.view->sync();
        QCoreApplication::processEvents();
    });
}
BENCHMARK(BM_FrameThroughEventLoop)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// How Refresh shows a frame: pushed and painted at once, without the loop.
void BM_FramePaintedAtOnce(benchmark::State& state) {
    time_frames(state, [](Scene& s) { s.view->paint_now(); });
}
BENCHMARK(BM_FramePaintedAtOnce)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
}  // namespace cirrovane::bench

int main(int argc, char** argv) {
    // The frame is measured offscreen unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cirrovane::platform::prepare_application(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    cirrovane::bench::Scene scene;
    cirrovane::bench::the_scene = &scene;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
