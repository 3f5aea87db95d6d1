#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace cirrovane::testing {

// Ends the run, naming the game and what it was doing, when the game makes
// no progress for too long or its memory runs away. A turn is worked out in
// one call of the rules, so a turn that never ends is a call that never
// returns, filling its timeline as it goes: without this the suite would
// hang, or the machine run out of memory, with no word of the seed.
class Watchdog {
  public:
    explicit Watchdog(std::string name);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The game `seed` has got as far as `what`.
    void progress(unsigned seed, const std::string& what);

  private:
    void watch();
    [[noreturn]] void bite(const std::string& why);

    const std::string name_;
    const std::chrono::seconds patience_;
    const long long most_resident_bytes_;

    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::uint64_t steps_ = 0;
    unsigned seed_ = 0;
    std::string what_;
    std::thread thread_;
};

}  // namespace cirrovane::testing
