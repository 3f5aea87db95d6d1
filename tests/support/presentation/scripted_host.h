#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/host.h"

namespace cirrovane::testing {

// The desktop as a test plays it: message boxes are recorded and questions
// answered from a script, the save file lives in memory and reading or
// writing it can be made to fail, and leaving is only recorded.
class ScriptedHost final : public Host {
  public:
    struct Box {
        bool question = false;  // Yes and No, or only OK
        Message message;
    };
    std::vector<Box> boxes;
    // The player's answers, in order; Yes once the script is empty.
    std::deque<bool> answers;

    // The save file, if there is one.
    std::optional<std::string> save_file;
    // What reading the file meets instead of its bytes.
    FileProblem read_problem = FileProblem::None;
    // What writing meets: a failed write or another user's link keeps the
    // old file; an unconfirmed write lands and says so.
    FileProblem write_problem = FileProblem::None;

    // The folder the save is said to be in; empty when it cannot be told.
    std::string folder = "/home/player/.local/share/cirrovane";

    int quits = 0;

    bool ask(const Message& message) override;
    void tell(const Message& message) override;
    SaveFileText read_save(std::size_t most) override;
    FileProblem write_save(std::string_view bytes) override;
    std::string save_folder_name() override { return folder; }
    void quit() override { ++quits; }
};

}  // namespace cirrovane::testing
