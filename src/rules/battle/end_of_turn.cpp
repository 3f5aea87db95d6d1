#include "battle/end_of_turn.h"

#include <algorithm>

#include "battle/stage_setup.h"

namespace cirrovane {

namespace {

constexpr int kResultsMs = 2000;

// Adds a bonus to the score; the results show what was paid.
whole award(GameState& state, long long bonus) {
    const whole paid = clamp_whole(bonus);
    state.score = add_whole(state.score, paid);
    return paid;
}

bool whole_fleet_sunk(const GameState& state) {
    const auto enemies = ships_in_play(state).subspan(1);
    return std::none_of(enemies.begin(), enemies.end(), [](const Ship& s) { return s.afloat(); });
}

StageResults score_stage(GameState& state) {
    const long long s = state.stage;
    const long long t = state.turn;  // already counting the next turn
    StageResults results;
    results.stage = state.stage;
    results.clear = award(state, s * 10 + 100);
    if (state.unharmed) results.unharmed = award(state, s * 10);
    if (whole_fleet_sunk(state)) results.whole_fleet = award(state, s * 10);
    if (t < 10) results.quick_finish = award(state, s * (20 - 2 * t));
    return results;
}

}  // namespace

void end_of_turn(GameState& state, RandomSource& random, Timeline& timeline) {
    // A volley that sinks both the player and the flagship is a loss.
    if (!player(state).afloat()) {
        state.phase = Phase::GameOver;
        timeline.outcome = TurnOutcome::Lost;
        timeline.add({.what = Happening::Lost});
        return;
    }
    if (state.ships[kFlagship].afloat()) return;

    timeline.outcome = TurnOutcome::Cleared;
    timeline.results = score_stage(state);
    timeline.add({.what = Happening::Cleared, .amount = state.score});
    timeline.pause(kResultsMs);
    timeline.add({.what = Happening::ResultsDown});
    state.stage = add_whole(state.stage, 1);
    open_refit(state, random);
}

}  // namespace cirrovane
