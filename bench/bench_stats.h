#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace cirrovane::bench {

// The q-quantile of the samples (0.5 the median), which it reorders.
inline double quantile(std::vector<double>& samples, double q) {
    if (samples.empty()) return 0;
    const auto at = static_cast<std::ptrdiff_t>(q * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + at, samples.end());
    return samples[static_cast<std::size_t>(at)];
}

// Adds the median and the 90th percentile of the per-iteration times, in
// microseconds: a mean would let a few descheduled iterations move the figure.
inline void report_median(benchmark::State& state, std::vector<double>& seconds) {
    state.counters["median_us"] = quantile(seconds, 0.5) * 1e6;
    state.counters["p90_us"] = quantile(seconds, 0.9) * 1e6;
}

}  // namespace cirrovane::bench
