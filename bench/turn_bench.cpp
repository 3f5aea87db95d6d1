// One whole turn of the headless rules: the firing order worked out to the
// end, its timeline included, with a stage-20 fleet and thirty shells in the
// air.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "battle/turn.h"
#include "bench_stats.h"
#include "fleet.h"

namespace cirrovane::bench {
namespace {

void BM_WholeTurn(benchmark::State& state) {
    FastRandom random;
    const GameState start = stage20_fleet(random);
    GameState game = start;
    // The timeline keeps its memory from turn to turn, as the game's does.
    Timeline timeline;

    std::vector<double> samples;
    samples.reserve(1 << 16);
    bool played = true;
    for (auto _ : state) {
        // The reset is not part of the turn: only the firing order is timed.
        game = start;
        random.seed(kTurnSeed);

        const auto t0 = std::chrono::steady_clock::now();
        played = play_turn(game, random, kAimAt, timeline) && played;
        const auto t1 = std::chrono::steady_clock::now();

        benchmark::DoNotOptimize(game);
        benchmark::DoNotOptimize(timeline.events.data());
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds);
    }
    if (!played || game.phase != Phase::Move)
        state.SkipWithError("the turn did not end back at the move order");
    report_median(state, samples);
    state.counters["frames"] = timeline.frame_count();
    state.counters["paused_ms"] = static_cast<double>(timeline.total_pause_ms());
    state.counters["events"] = static_cast<double>(timeline.events.size());
    state.counters["enemies_afloat"] = [&] {
        int n = 0;
        for (int s = 1; s <= game.enemy_count; ++s)
            n += game.ships[static_cast<std::size_t>(s)].afloat() ? 1 : 0;
        return n;
    }();
}
BENCHMARK(BM_WholeTurn)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
}  // namespace cirrovane::bench

BENCHMARK_MAIN();
