// Writes the numbers the page's script and the game's C++ share, as an
// Emscripten library of the page's script, from the C++ itself: run at build
// time, so that neither side keeps them in step by hand.
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "session/player_input.h"

namespace {

using namespace cirrovane;

FILE* g_out = nullptr;

template <class Enum>
void print_enum(const char* name, std::initializer_list<std::pair<const char*, Enum>> values) {
    std::fprintf(g_out, "    %s: {", name);
    const char* comma = "";
    for (const auto& [key, value] : values) {
        std::fprintf(g_out, "%s%s: %d", comma, key, static_cast<int>(value));
        comma = ", ";
    }
    std::fprintf(g_out, "},\n");
}

}  // namespace

// Usage: page_constants OUTPUT.js
int main(int argc, char** argv) {
    if (argc != 2 || (g_out = std::fopen(argv[1], "w")) == nullptr) {
        std::fprintf(stderr, "page_constants: cannot write %s\n", argc == 2 ? argv[1] : "");
        return 1;
    }
    std::fprintf(g_out,
                 "// The numbers the page's script shares with the game's C++, written by\n"
                 "// page_constants from the C++ at build time.\n"
                 "mergeInto(LibraryManager.library, {\n"
                 "  $GameConstants: {\n");
    print_enum<PointerEvent>("pointerEvent", {{"Moved", PointerEvent::Moved},
                                              {"Down", PointerEvent::Down},
                                              {"Up", PointerEvent::Up},
                                              {"Cancelled", PointerEvent::Cancelled}});
    print_enum<PointerKind>("pointerKind",
                            {{"Mouse", PointerKind::Mouse}, {"Finger", PointerKind::Finger}});
    print_enum<BattleKey>("battleKey", {{"Left", BattleKey::Left},
                                        {"Right", BattleKey::Right},
                                        {"Up", BattleKey::Up},
                                        {"Down", BattleKey::Down},
                                        {"Order", BattleKey::Order}});
    std::fprintf(g_out, "  },\n});\n");
    return std::fclose(g_out) == 0 ? 0 : 1;
}
