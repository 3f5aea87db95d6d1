// Saves the game once, as the refit screen's 保　存 does, through the real
// save command and the real file code: for the tests that fail or kill a save
// at each of its system calls. Every message box prints "box: " and its text
// on one line of stdout and is answered Yes.
//
// Usage: save_probe STAGE    (replaces spdata.txt in the current folder)
//
// The file work of the save is bracketed by two look-ups of paths that never
// exist, so that a system-call trace shows where it begins and ends:
// /proc/self/save-probe-begin after the question is answered, and
// /proc/self/save-probe-end before any later box and at the end.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "files/save_file_io.h"
#include "savefile/save_file.h"
#include "session/game_session.h"

namespace {

using namespace cirrovane;

// Brings the game to the refit screen by loading a save it holds in memory,
// without a word; from then on it prints every box and saves to the disk as
// the desktop's host does.
class PrintingHost final : public Host {
  public:
    explicit PrintingHost(std::string save) : save_(std::move(save)) {}

    bool setting_up = true;

    bool ask(const Message& message) override {
        if (setting_up) return true;
        print(message);
        ::access("/proc/self/save-probe-begin", F_OK);
        saving_ = true;
        return true;
    }
    void tell(const Message& message) override { print(message); }
    SaveFileText read_save(std::size_t) override { return {FileProblem::None, save_}; }
    FileProblem write_save(std::string_view bytes) override {
        return desktop::write_save_file(bytes);
    }
    void quit() override {}

    void end_of_save() {
        if (saving_) ::access("/proc/self/save-probe-end", F_OK);
        saving_ = false;
    }

  private:
    void print(const Message& message) {
        end_of_save();
        const std::string line = "box: " + message.text + "\n";
        std::fputs(line.c_str(), stdout);
        std::fflush(stdout);
    }

    std::string save_;
    bool saving_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_probe STAGE\n");
        return 2;
    }
    const auto stage = static_cast<whole>(std::atoi(argv[1]));
    PrintingHost host(
        format_save({stage, 250, 45, 35, 200, 3, 12, 4, 0, 10, 2, 1234, 3, 3, 1, 2, 2}));
    SeededRandom random;
    GameSession session(random, host);
    session.start();
    session.submit(LoadGame{});  // the refit screen, where saving is allowed
    host.setting_up = false;
    session.submit(SaveGame{});
    host.end_of_save();
    return 0;
}
