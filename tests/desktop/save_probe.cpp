// Saves the game once, as the refit screen's 保　存 does, through the real
// save command and the real file code: for the tests that fail or kill a save
// at each of its system calls. Every message box prints "box: " and its text
// on one line of stdout and is answered Yes.
//
// Usage: save_probe STAGE    (replaces spdata.txt in the current folder)
//
// The file work of the save is bracketed by two look-ups of paths that never
// exist, so that a system-call trace shows where it begins and ends:
// /proc/self/save-probe-begin as the question is answered, and
// /proc/self/save-probe-end before any later box and at the end.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "disk_host.h"
#include "savefile/save_file.h"
#include "session/game_session.h"

namespace {

using namespace cirrovane;

void print(const MessageBox& box) {
    const std::string line = "box: " + box.text + "\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_probe STAGE\n");
        return 2;
    }
    const auto stage = static_cast<whole>(std::atoi(argv[1]));
    testing::DiskHost host;
    // The refit screen, where saving is allowed, reached without a word.
    host.next_read =
        format_save({stage, 250, 45, 35, 200, 3, 12, 4, 0, 10, 2, 1234, 3, 3, 1, 2, 2});
    SeededRandom random;
    GameSession session(random, host);
    session.start();
    session.submit(LoadGame{});
    session.submit(Answer{true});

    session.submit(SaveGame{});
    bool saving = false;
    while (session.asking()) {
        const MessageBox box = *session.screen().box;
        if (saving) ::access("/proc/self/save-probe-end", F_OK);
        print(box);
        saving = box.question;
        if (saving) ::access("/proc/self/save-probe-begin", F_OK);
        session.submit(Answer{true});
    }
    if (saving) ::access("/proc/self/save-probe-end", F_OK);
    return 0;
}
