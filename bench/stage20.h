#pragma once

// The game the window benchmarks play: stage 20 with a full fleet of the
// strongest enemy type, reached as a player reaches it, by loading a save and
// setting out from the refit screen. The draws that place the fleet come from
// a script, the rest from a fixed seed, so every run plays the same turn.

#include <deque>
#include <string>

#include "battle/orders.h"
#include "battle/turn.h"
#include "game/desktop_game.h"
#include "state/random_source.h"

namespace cirrovane::bench {

// Stage 20; durability 2000, power 90, speed 60, range 220, five guns, fuel
// 100; three of each stock, no score, nothing bought yet.
inline constexpr const char* kStage20Save =
    "20\r\n2000\r\n90\r\n60\r\n220\r\n5\r\n100\r\n3\r\n3\r\n3\r\n3\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r"
    "\n";

// Ship centres: the player on the left, the fleet spread over the right, so
// that some shells strike and the rest fly out of the area.
inline constexpr float kShipX[] = {70, 250, 300, 340, 280, 345};
inline constexpr float kShipY[] = {120, 60, 110, 145, 140, 50};

// The move order, a short hop up and to the right, and where the firing
// order aims: up and to the right, into the fleet.
inline constexpr Point kMoveTo{95, 100};
inline constexpr Point kAimAt{300, 60};

class Stage20Random final : public RandomSource {
  public:
    Stage20Random() { reset(); }

    // The draws of the next load: a stage setup at the places above with five
    // enemies of the strongest type, each stat rolled at the middle.
    void reset() {
        const auto x = [](float at) { return (at - 50 + 0.5f) / 300; };
        const auto y = [](float at) { return (at - 50 + 0.5f) / 100; };
        script_ = {x(kShipX[0]), y(kShipY[0]), 0.5f};
        for (int s = 1; s <= kMostEnemies; ++s) {
            for (float r : {x(kShipX[s]), y(kShipY[s]), 0.9f, 0.5f, 0.5f, 0.5f, 0.5f})
                script_.push_back(r);
        }
        rest_.reseed(20);
    }

    float next() override {
        if (script_.empty()) return rest_.next();
        const float r = script_.front();
        script_.pop_front();
        return r;
    }

  private:
    std::deque<float> script_;
    SeededRandom rest_;
};

// Says yes to loading and hands over the save.
class Stage20Host final : public Host {
  public:
    bool ask(const Message&) override { return true; }
    void tell(const Message&) override {}
    SaveFileText read_save(std::size_t) override { return {FileProblem::None, kStage20Save}; }
    FileProblem write_save(std::string_view) override { return FileProblem::None; }
    void quit() override {}
};

// Loads the save and gives the move order; the game then waits for the
// firing order, which plays the turn.
inline void set_out(desktop::DesktopGame& game, Stage20Random& random) {
    random.reset();
    game.submit(LoadGame{});
    game.submit(NextStage{});
    game.submit(BattleClick{kMoveTo});
}

inline void fire(desktop::DesktopGame& game) { game.submit(BattleClick{kAimAt}); }

// How long the turn the firing order plays waits in all, in milliseconds, as
// the rules work it out.
inline long long pauses_of_turn(const GameState& before, const Stage20Random& random) {
    GameState state = before;
    Stage20Random draws = random;
    Timeline timeline;
    play_turn(state, draws, kAimAt, timeline);
    return timeline.total_pause_ms();
}

}  // namespace cirrovane::bench
