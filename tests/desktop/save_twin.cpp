// Replays a game played in the browser's page, and saves as the desktop
// saves: for the page's test that the save it exports is the desktop's
// spdata.txt for the same game, byte for byte.
//
// Usage: save_twin SEED < INPUTS    (in the folder whose spdata.txt it uses)
//
// INPUTS is the page's record of the inputs its session handled, one a line
// ("click 120 45.5", "buy 3", "answer 1", "load-file 0 370d0a…", …). They are handed to a session
// on the game's generator seeded as the page was, in order, each turn played to its end before the
// next: the order in which the page handled them. Loads and saves go through the desktop's own save
// file code in the current folder.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "disk_host.h"
#include "session/game_session.h"
#include "state/random_source.h"

namespace {

using namespace cirrovane;

// A file's bytes from two hexadecimal digits each, "-" for none.
bool read_hex(const std::string& hex, std::string& bytes) {
    if (hex == "-") return true;
    if (hex.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const std::string pair = hex.substr(i, 2);
        char* end = nullptr;
        const unsigned long byte = std::strtoul(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return false;
        bytes += static_cast<char>(byte);
    }
    return true;
}

bool read_input(const std::string& line, Input& input) {
    std::istringstream words(line);
    std::string kind, hex;
    words >> kind;
    float x = 0, y = 0;
    int n = 0, m = 0;
    if (kind == "click" && words >> x >> y) {
        input = BattleClick{{x, y}};
    } else if (kind == "pointer" && words >> x >> y) {
        input = PointerMoved{{x, y}};
    } else if (kind == "buy" && words >> n) {
        input = Buy{static_cast<RefitItem>(n)};
    } else if (kind == "confirm") {
        input = ConfirmPurchase{};
    } else if (kind == "next-stage") {
        input = NextStage{};
    } else if (kind == "save") {
        input = SaveGame{};
    } else if (kind == "load") {
        input = LoadGame{};
    } else if (kind == "start-over") {
        input = StartOver{};
    } else if (kind == "quit") {
        input = QuitGame{};
    } else if (kind == "speed" && words >> n) {
        input = ChooseSpeed{static_cast<AnimationSpeed>(n)};
    } else if (kind == "repair-kit") {
        input = UseRepairKit{};
    } else if (kind == "booster") {
        input = UseBooster{};
    } else if (kind == "shell" && words >> n) {
        input = ChooseShell{static_cast<ShellKind>(n)};
    } else if (kind == "cursor" && words >> n >> m) {
        input = MoveCursor{n, m};
    } else if (kind == "order-at-cursor") {
        input = OrderAtCursor{};
    } else if (kind == "answer" && words >> n) {
        input = Answer{n != 0};
    } else if (kind == "sight" && words >> x >> y) {
        input = Sight{{x, y}};
    } else if (kind == "sight-lifted" && words >> x >> y) {
        input = SightLifted{{x, y}};
    } else if (kind == "sight-withdrawn") {
        input = SightWithdrawn{};
    } else if (kind == "export") {
        input = ExportSave{};
    } else if (kind == "load-file" && words >> n >> hex) {
        LoadFile picked{{static_cast<FileProblem>(n), {}}};
        if (!read_hex(hex, picked.file.bytes)) return false;
        input = std::move(picked);
    } else if (kind == "new-version") {
        input = NewVersionReady{};
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_twin SEED < INPUTS\n");
        return 2;
    }
    SeededRandom random(std::strtoull(argv[1], nullptr, 10));
    testing::DiskHost host;
    GameSession session(random, host);
    session.start();
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        Input input;
        if (!read_input(line, input)) {
            std::fprintf(stderr, "save_twin: cannot read the input \"%s\"\n", line.c_str());
            return 1;
        }
        session.submit(input);
        for (;;) {
            while (session.advance()) {
            }
            if (session.waiting_inputs() == 0 || session.asking() || session.quitting()) break;
            session.handle_waiting();
        }
    }
    return 0;
}
