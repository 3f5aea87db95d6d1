// Plays seeded games through the session as a front end plays them, and
// prints what the player would see after every input and every frame: for
// comparing two builds of the game (another compiler, another platform, the
// code before and after a change) line by line.
//
// Usage: replay GAMES INPUTS [FIRST_SEED] [--full]
//
// Each game is played on the game's own generator seeded with its number,
// and the player's moves come from a generator of the harness on the same
// seed; both are fixed by the C++ standard, so every build replays the same
// games. Lines:
//   "<seed> in <input>"          an input handed to the game
//   "<seed> box <title>|<text>"  a box came up; "<seed> answer yes|no"
//   "<seed> frame <ms> <screen>" a frame of a turn shown, and its pause
//   "<seed> end <screen>"        the end of a turn shown
//   "<seed> state <game> <screen>" the game and the screen once it waits again
//   "<seed> save <bytes>"        the save file at the end of the game
// where <game> and <screen> are fingerprints of the whole state and screen,
// or with --full the whole of them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <variant>

#include "dump.h"
#include "input_kinds.h"
#include "savefile/save_file.h"
#include "scripted_host.h"
#include "session/game_session.h"

namespace cirrovane::replay {
namespace {

bool full = false;

std::string shown(const std::string& dump) {
    if (full) return "\n" + dump;
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint(dump)));
    return hex;
}

// The player's moves. The raw 32-bit draws of mt19937 are fixed by the
// standard; the library's distributions are not, so none is used.
class Player {
  public:
    explicit Player(unsigned seed) : dice_(seed) {}
    int roll(int n) { return static_cast<int>(dice_() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return roll(100) < percent; }
    float coordinate(int size) { return static_cast<float>(roll(size * 10 + 400) - 200) / 10; }

    // Now and then aims at the enemy flagship, so that stages are cleared and
    // the refit screen, saving and loading are reached.
    Input any_input(const GameState& state) {
        if (chance(15)) {
            const Ship& flagship = state.ships[kFlagship];
            return BattleClick{{flagship.x, flagship.y}};
        }
        switch (roll(16)) {
            case 0:
            case 1:
            case 2:
                return BattleClick{{coordinate(400), coordinate(200)}};
            case 3:
                return PointerMoved{{coordinate(400), coordinate(200)}};
            case 4:
                return Buy{static_cast<RefitItem>(roll(static_cast<int>(kRefitItems)))};
            case 5:
                return ConfirmPurchase{};
            case 6:
                return NextStage{};
            case 7:
                return SaveGame{};
            case 8:
                return LoadGame{};
            case 9:
                return roll(4) == 0 ? Input(StartOver{}) : Input(ChooseSpeed{AnimationSpeed::Fast});
            case 10:
                return ChooseSpeed{static_cast<AnimationSpeed>(roll(5))};
            case 11:
                return UseRepairKit{};
            case 12:
                return UseBooster{};
            case 13:
                return ChooseShell{static_cast<ShellKind>(roll(3))};
            case 14:
                return MoveCursor{roll(41) - 20, roll(41) - 20};
            default:
                return roll(20) == 0 ? Input(QuitGame{}) : Input(OrderAtCursor{});
        }
    }

  private:
    std::mt19937 dice_;
};

std::string describe(const Input& input) {
    std::string text = input_kind(input);
    if (const auto* c = std::get_if<BattleClick>(&input))
        text += " " + std::to_string(c->at.x) + " " + std::to_string(c->at.y);
    if (const auto* m = std::get_if<PointerMoved>(&input))
        text += " " + std::to_string(m->at.x) + " " + std::to_string(m->at.y);
    if (const auto* b = std::get_if<Buy>(&input)) text += " " + std::to_string(index_of(b->item));
    if (const auto* s = std::get_if<ChooseSpeed>(&input))
        text += " " + std::to_string(index_of(s->speed));
    if (const auto* s = std::get_if<ChooseShell>(&input))
        text += " " + std::to_string(index_of(s->kind));
    if (const auto* m = std::get_if<MoveCursor>(&input))
        text += " " + std::to_string(m->dx) + " " + std::to_string(m->dy);
    return text;
}

class Replay {
  public:
    explicit Replay(unsigned seed) : seed_(seed), player_(seed), random_(seed) {}

    void play(int inputs) {
        session_.start();
        settle();
        for (int i = 0; i < inputs && !session_.quitting(); ++i) {
            const Input input = player_.any_input(session_.state());
            say("in " + describe(input));
            session_.submit(input);
            settle();
        }
        say("save " + printable(format_save(record_of(session_.state()))));
    }

  private:
    void say(const std::string& line) { std::printf("%u %s\n", seed_, line.c_str()); }

    static std::string printable(const std::string& bytes) {
        std::string text;
        for (const char c : bytes)
            text += c == '\r'   ? std::string("\\r")
                    : c == '\n' ? std::string("\\n")
                                : std::string(1, c);
        return text;
    }

    // Plays on as a front end does until the game waits for the player: the
    // frames of a turn (with now and then an input arriving in the middle),
    // the turn's end, what waited, and the boxes, each answered.
    void settle() {
        for (;;) {
            if (session_.asking()) {
                const MessageBox& box = *session_.screen().box;
                say("box " + box.title + "|" + box.text);
                const bool yes = !box.question || player_.chance(75);
                say(yes ? "answer yes" : "answer no");
                session_.submit(Answer{yes});
            } else if (const std::optional<int> pause = session_.advance()) {
                say("frame " + std::to_string(*pause) + " " + shown(dump(session_.screen())));
                if (player_.chance(3)) {
                    const Input input = player_.any_input(session_.state());
                    say("in " + describe(input));
                    session_.submit(input);
                }
            } else if (was_playing_) {
                was_playing_ = false;
                say("end " + shown(dump(session_.screen())));
            } else if (session_.waiting_inputs() > 0 && !session_.quitting()) {
                session_.handle_waiting();
            } else {
                say("state " + shown(dump(session_.state())) + " " +
                    shown(dump(session_.screen())));
                return;
            }
            was_playing_ = was_playing_ || session_.playing();
        }
    }

    unsigned seed_;
    Player player_;
    SeededRandom random_;
    testing::ScriptedHost host_;
    GameSession session_{random_, host_};
    bool was_playing_ = false;
};

}  // namespace
}  // namespace cirrovane::replay

int main(int argc, char** argv) {
    using namespace cirrovane::replay;
    if (argc < 3) {
        std::fprintf(stderr, "usage: replay GAMES INPUTS [FIRST_SEED] [--full]\n");
        return 2;
    }
    const int games = std::atoi(argv[1]);
    const int inputs = std::atoi(argv[2]);
    const unsigned first = argc > 3 && std::strcmp(argv[3], "--full") != 0
                               ? static_cast<unsigned>(std::atoi(argv[3]))
                               : 1;
    for (int i = 1; i < argc; ++i)
        full = full || std::strcmp(argv[i], "--full") == 0;
    for (int g = 0; g < games; ++g)
        Replay(first + static_cast<unsigned>(g)).play(inputs);
    return 0;
}
