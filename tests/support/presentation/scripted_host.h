#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "session/host.h"

namespace cirrovane::testing {

// The front end as a test plays it: the save file lives in memory and reading
// or writing it can be made to fail, and leaving is only recorded.
class ScriptedHost final : public Host {
  public:
    // The save file, if there is one.
    std::optional<std::string> save_file;
    // What reading the file meets instead of its bytes.
    FileProblem read_problem = FileProblem::None;
    // What writing meets: a failed write or another user's link keeps the
    // old file; an unconfirmed write lands and says so.
    FileProblem write_problem = FileProblem::None;

    // The folder the save is said to be in; empty when it cannot be told.
    std::string folder = "/home/player/.local/share/cirrovane";

    // Whether another copy of the game has saved since this one last loaded
    // or saved; a load or a save of this one's own clears it.
    bool saved_by_another = false;
    // What writing the kept save to a file of the player's meets.
    FileProblem export_problem = FileProblem::None;

    int quits = 0;
    int exports = 0;

    SaveFileText read_save(std::size_t most) override;
    FileProblem write_save(std::string_view bytes) override;
    std::string save_folder_name() override { return folder; }
    bool saved_elsewhere() override { return saved_by_another; }
    FileProblem export_save() override;
    void quit() override { ++quits; }
};

}  // namespace cirrovane::testing
