#pragma once

// The game the window benchmarks play: stage 20 with a full fleet of the
// strongest enemy type, reached as a player reaches it, by loading a save and
// setting out from the refit screen. The draws that place the fleet come from
// a script, the rest from a fixed seed, so every run plays the same turn.

#include <string>

#include "battle/orders.h"
#include "battle/turn.h"
#include "game/desktop_game.h"
#include "scripted_host.h"
#include "scripted_random.h"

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

// The draws of the next load: a stage setup at the places above with five
// enemies of the strongest type, each stat rolled at the middle; after them,
// the game's own generator on seed 20.
inline void script_stage20(testing::ScriptedRandom& random) {
    using testing::draw_for_x, testing::draw_for_y;
    random.draws = {draw_for_x(kShipX[0]), draw_for_y(kShipY[0]), 0.5f};
    for (int s = 1; s <= kMostEnemies; ++s) {
        for (float r : {draw_for_x(kShipX[s]), draw_for_y(kShipY[s]), 0.9f, 0.5f, 0.5f, 0.5f, 0.5f})
            random.draws.push_back(r);
    }
    random.use_fallback_seed(20);
}

// The window benchmarks' draws, scripted for a load from the start.
inline testing::ScriptedRandom stage20_random() {
    testing::ScriptedRandom random;
    script_stage20(random);
    return random;
}

// A save file that holds the stage-20 game.
inline testing::ScriptedHost stage20_host() {
    testing::ScriptedHost host;
    host.save_file = kStage20Save;
    return host;
}

// Loads the save and gives the move order; the game then waits for the
// firing order, which plays the turn.
inline void set_out(desktop::DesktopGame& game, testing::ScriptedRandom& random) {
    script_stage20(random);
    game.submit(LoadGame{});
    game.submit(Answer{true});
    game.submit(NextStage{});
    game.submit(BattleClick{kMoveTo});
}

inline void fire(desktop::DesktopGame& game) { game.submit(BattleClick{kAimAt}); }

// How long the turn the firing order plays waits in all, in milliseconds, as
// the rules work it out.
inline long long pauses_of_turn(const GameState& before, const testing::ScriptedRandom& random) {
    GameState state = before;
    testing::ScriptedRandom draws = random;
    Timeline timeline;
    play_turn(state, draws, kAimAt, timeline);
    return timeline.total_pause_ms();
}

}  // namespace cirrovane::bench
