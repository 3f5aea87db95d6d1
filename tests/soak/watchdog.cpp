/*
 * Watches a soak test from a background thread that wakes every 100 ms. It ends the process when
 * resident memory passes a ceiling, or when no progress() call has come within the patience
 * window. The test thread calls progress() after each step to record the seed and the current
 * task. The watcher reads these under the same mutex, and bite() prints them so the failing game
 * can be replayed. Destruction sets stopping_, wakes the watcher and joins it.
 */
#include "watchdog.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace cirrovane::testing {

namespace {

// How long one input or frame may take, a turn worked out included: a few
// milliseconds even under the sanitizers, so a minute is a hang.
std::chrono::seconds patience() {
    const char* text = std::getenv("CIRROVANE_SOAK_WATCHDOG_SECONDS");
    // atoi gives 0 for unparsable text, and zero or negative values fall back to 60 s, so "abc"
    // and "-5" both give 60.
    const int seconds = text != nullptr ? std::atoi(text) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 60);
}

// The soak needs some tens of megabytes, a few hundred under the sanitizers.
constexpr long long kMostResidentBytes = 2LL << 30;

long long resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    // The second field is the count of resident pages; an unreadable file yields 0, so the memory
    // check never fires.
    if (!(statm >> size >> resident)) return 0;
    return resident * ::sysconf(_SC_PAGESIZE);
}

}  // namespace

Watchdog::Watchdog(std::string name)
    : name_(std::move(name)),
      patience_(patience()),
      most_resident_bytes_(kMostResidentBytes),
      thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_one();
    thread_.join();
}

void Watchdog::progress(unsigned seed, const std::string& what) {
    const std::lock_guard lock(mutex_);
    ++steps_;
    seed_ = seed;
    what_ = what;
}

void Watchdog::watch() {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(mutex_);
    std::uint64_t seen = steps_;
    Clock::time_point since = Clock::now();
    while (!stop_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; })) {
        if (resident_bytes() > most_resident_bytes_)
            bite("its memory passed " + std::to_string(most_resident_bytes_ >> 20) + " MiB");
        // Any change in steps_ restarts the stall clock, so patience is measured from the last
        // wake that saw a change.
        if (steps_ != seen) {
            seen = steps_;
            since = Clock::now();
        } else if (Clock::now() - since > patience_) {
            bite("it made no progress for " + std::to_string(patience_.count()) + " s");
        }
    }
}

void Watchdog::bite(const std::string& why) {
    std::fprintf(stderr,
                 "soak watchdog: the %s game with seed %u never finished %s: %s\n"
                 "  replay with CIRROVANE_SOAK_SEED=%u\n",
                 name_.c_str(), seed_, what_.c_str(), why.c_str(), seed_);
    std::fflush(stderr);
    // _Exit runs no destructors or atexit handlers, so the process ends at once while this thread
    // still holds the mutex.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace cirrovane::testing
