#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "files/save_file_io.h"
#include "session/host.h"

namespace cirrovane::testing {

// The save file on the disk, read and written by the game's own file code,
// for the probes that run the real save and load. A save set in `next_read`
// answers the next read instead of the file, so that a probe can bring the
// game to the refit screen without touching the file it is about to save.
class DiskHost final : public Host {
  public:
    std::optional<std::string> next_read;

    SaveFileText read_save(std::size_t most) override {
        if (next_read) return {FileProblem::None, *std::exchange(next_read, std::nullopt)};
        return desktop::read_save_file(most);
    }
    FileProblem write_save(std::string_view bytes) override {
        return desktop::write_save_file(bytes);
    }
    void quit() override {}
};

}  // namespace cirrovane::testing
