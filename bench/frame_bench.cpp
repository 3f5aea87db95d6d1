// The cost of showing one frame of a turn: the session works out the frame,
// the screen is composed from it, the window pushes what changed and the
// event loop paints it. Offscreen, so that no display server's time is
// counted. Two scenes: the frames of a real stage-20 turn, and a frame in
// which everything in the battle area moves at once, thirty shells included.
// CIRROVANE_FRAME_ZOOM=2 measures the window zoomed by the view menu.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>
#include <QWindow>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench_stats.h"
#include "look/app_setup.h"
#include "stage20.h"

namespace cirrovane::bench {
namespace {

using desktop::DesktopGame;

// The frame timer rung by hand: each ring is the next frame, at once.
class HandClock final : public FrameTimer {
  public:
    Clock::time_point now() const override { return now_; }
    void set_alarm(std::chrono::milliseconds wait, std::function<void()> ring) override {
        now_ += wait;
        ring_ = std::move(ring);
    }
    void cancel_alarm() override { ring_ = nullptr; }
    bool ring() {
        if (!ring_) return false;
        std::exchange(ring_, nullptr)();
        return true;
    }

  private:
    Clock::time_point now_{};
    std::function<void()> ring_;
};

// The game's window, shown, at stage 20.
struct Scene {
    testing::ScriptedRandom random = stage20_random();
    testing::ScriptedHost host = stage20_host();
    HandClock clock;
    DesktopGame game{random, &clock, &host};

    Scene() {
        game.start();
        if (const int zoom = qEnvironmentVariableIntValue("CIRROVANE_FRAME_ZOOM"); zoom > 1)
            game.window().set_zoom(zoom);
        game.window().show();
        for (int i = 0; i < 50 && !game.window().windowHandle()->isExposed(); ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        QCoreApplication::processEvents();
    }

    void begin_turn() {
        set_out(game, random);
        fire(game);
        QCoreApplication::processEvents();
    }
};

// Made in main, between the application and its end.
Scene* the_scene = nullptr;

// Times one frame per iteration, as shown by show_frame after prepare, which
// is not timed, and reports the median beside Google Benchmark's mean.
void time_frames(benchmark::State& state, const std::function<void()>& prepare,
                 const std::function<void()>& show_frame) {
    std::vector<double> samples;
    samples.reserve(1 << 16);
    for (auto _ : state) {
        prepare();
        const auto t0 = std::chrono::steady_clock::now();
        show_frame();
        QCoreApplication::processEvents();
        const auto t1 = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds);
    }
    report_median(state, samples);
}

// Every frame of the stage-20 turn in turn, the turn played again when it
// ends.
void BM_TurnFrame(benchmark::State& state) {
    Scene& s = *the_scene;
    s.begin_turn();
    time_frames(
        state,
        [&s] {
            if (!s.game.player().playing()) s.begin_turn();
        },
        [&s] { s.clock.ring(); });
}
BENCHMARK(BM_TurnFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The busiest frame there is: six ships, thirty shells, the labels, the
// damage figure and the aim line all moved a little since the last frame.
void BM_BusiestFrame(benchmark::State& state) {
    Scene& s = *the_scene;
    s.begin_turn();
    ScreenModel screen = s.game.screen();
    BattleAreaModel& battle = screen.battle;
    for (std::size_t k = 0; k < battle.shells.size(); ++k) {
        battle.shells[k].left = static_cast<float>(12 * (k + 1));
        battle.shells[k].top = static_cast<float>(20 + ((k + 1) * 37) % 160);
        battle.shells[k].shown = true;
    }
    battle.damage = {"42", 100, 100, true};
    battle.preview = {95, 100, 110, 90, Tint::Red};
    int frame = 0;
    time_frames(
        state,
        [&] {
            const float d = (++frame % 2 == 0) ? 1.0f : -1.0f;
            for (std::size_t i = 0; i < kShipSlots; ++i) {
                battle.ships[i].left += d;
                battle.ships[i].top += d;
                battle.ship_labels[i].left += d;
                battle.ship_labels[i].top += d;
            }
            for (Sprite& shell : battle.shells) {
                shell.left += 2 * d;
                shell.top += d;
            }
            // A hit shows a new damage figure once every ten frames of its effect.
            if (frame % 10 == 0) battle.damage.text = std::to_string(40 + frame % 20);
            battle.damage.top += d;
            battle.preview.x2 += d;
            battle.preview.y2 -= d;
        },
        [&] { s.game.window().render(screen, MenuStates{}); });
}
BENCHMARK(BM_BusiestFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
}  // namespace cirrovane::bench

int main(int argc, char** argv) {
    // The frame is measured offscreen unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cirrovane::desktop::prepare_application(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    cirrovane::bench::Scene scene;
    cirrovane::bench::the_scene = &scene;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
