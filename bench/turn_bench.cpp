// One whole turn of the headless rules: from the firing order back to "move",
// with a stage-20 fleet, thirty shells in the air and pauses that only count.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench_stats.h"
#include "fleet.h"
#include "window/main_window.h"

namespace cirrovane::bench {
namespace {

// Services that cost next to nothing: a fast seeded generator and a pause
// that records its length and returns at once.
class QuietServices : public Services {
  public:
    FastRandom random_source;
    long long pauses = 0;
    long long paused_ms = 0;

    void seed_random_from_clock() override { random_source.seed(kTurnSeed); }
    float random() override { return random_source.next(); }
    void pause(int ms) override {
        ++pauses;
        paused_ms += ms;
    }
    void refresh() override {}
    MsgResult message_box(std::string_view, std::string_view, MsgButtons, MsgIcon) override {
        return MsgResult::Ok;
    }
    std::string load_picture(std::string_view file) override { return "file:" + std::string(file); }
    ReadResult read_text_file(std::string_view, std::size_t) override {
        return {FileError::NotFound, {}};
    }
    FileError write_text_file(std::string_view, std::string_view) override {
        return FileError::WriteFailed;
    }
    std::string file_folder_name() override { return {}; }
    void close_window() override {}
};

void BM_WholeTurn(benchmark::State& state) {
    QuietServices sys;
    Form1 form(sys);
    build_form(form);
    form.load(form);
    stage20_fleet(form);
    const GameState start_state = form.st;
    const Controls start_controls = form.ui;

    std::vector<double> samples;
    samples.reserve(1 << 16);
    long long pauses = 0;
    for (auto _ : state) {
        // The reset is not part of the turn: only the handler is timed.
        form.st = start_state;
        form.ui = start_controls;
        sys.random_source.seed(kTurnSeed);
        sys.pauses = 0;
        sys.paused_ms = 0;

        const auto t0 = std::chrono::steady_clock::now();
        fire(form);
        const auto t1 = std::chrono::steady_clock::now();

        benchmark::DoNotOptimize(form.st);
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds);
        pauses = sys.pauses;
    }
    if (form.st.mode != mode::kMove) state.SkipWithError("the turn did not end back in move");
    report_median(state, samples);
    state.counters["pauses"] = static_cast<double>(pauses);
    state.counters["enemies_afloat"] = [&] {
        int n = 0;
        for (int s = 1; s <= form.st.enemy_count; ++s)
            n += form.st.afloat(s) ? 1 : 0;
        return n;
    }();
}
BENCHMARK(BM_WholeTurn)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
}  // namespace cirrovane::bench

BENCHMARK_MAIN();
