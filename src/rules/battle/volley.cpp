/*
 * Fires a volley and flies its shells frame by frame. First a special shell is spent, or the
 * choice falls back to normal. Then every afloat ship launches one shell per gun along its aim,
 * fanned by kSpread. Each frame then tests hits, records and moves the shells, and pauses, until
 * no live shell is left inside the bounds. Afterwards the shell choice resets, the turn counter
 * rises and the turn is judged, each step leaving its event on the timeline in that order.
 */
#include "battle/volley.h"

#include <array>
#include <cmath>

#include "battle/end_of_turn.h"
#include "battle/hits.h"
#include "state/portable_math.h"

namespace cirrovane {

namespace {

// The fan of a ship's guns, in radians from its aim, by gun.
constexpr std::array<double, kMostGuns> kSpread{0, 0.1, -0.1, 0.2, -0.2};
// A frame moves a shell by a fiftieth of its velocity; gravity adds 9.8 to vy each frame, and y
// points down.
constexpr double kFrameTime = 0.02;
constexpr double kGravity = 9.8;

std::int8_t slot(int s) { return static_cast<std::int8_t>(s); }

// The bounds are loosest upward: y may go a whole battle height (200) above the top, while the
// sides and bottom allow only 20 to 30 pixels.
bool in_bounds(const Shell& shell) {
    return shell.x > -20 && shell.x < kBattleWidth + 30 && shell.y < kBattleHeight + 30 &&
           shell.y > -kBattleHeight;
}

void show_shell(Timeline& timeline, int s, int g, const Shell& shell) {
    timeline.add(
        {.what = Happening::ShellAt, .ship = slot(s), .gun = slot(g), .x = shell.x, .y = shell.y});
}

// Spends a special shell if one is chosen and in stock; otherwise the normal
// kind is chosen again.
void use_special_shell(GameState& state, Timeline& timeline) {
    const ShellKind kind = state.chosen_shell;
    if (kind != ShellKind::Normal && shells_held(state, kind) > 0) {
        whole& held = shells_held(state, kind);
        held = static_cast<whole>(held - 1);
        timeline.add({.what = Happening::SpecialShellUsed, .shell = kind, .amount = held});
        return;
    }
    state.chosen_shell = ShellKind::Normal;
    timeline.add({.what = Happening::ShellChoiceReset});
}

void launch(GameState& state, Timeline& timeline) {
    // Slots 0 to enemy_count inclusive are in play; g indexes both shells[g] and kSpread[g].
    for (int s = 0; s <= state.enemy_count; ++s) {
        Ship& ship = state.ships[static_cast<std::size_t>(s)];
        if (!ship.afloat()) continue;
        int g = 0;
        for (Shell& shell : loaded_shells(ship)) {
            shell.x = ship.x;
            shell.y = ship.y;
            shell.live = true;
            show_shell(timeline, s, g, shell);
            // Gun 3 flies 0.2 rad off the aim; a range of 100 gives the velocity (100 cos a, 100
            // sin a).
            const double a = ship.aim + kSpread[static_cast<std::size_t>(g)];
            shell.vx = static_cast<float>(ship.range * portable_cos(a));
            shell.vy = static_cast<float>(ship.range * portable_sin(a));
            ++g;
        }
    }
}

// Shows each live shell where this frame's hits were tested, then moves every
// shell of the ships in play on.
void advance_shells(GameState& state, Timeline& timeline) {
    for (int s = 0; s <= state.enemy_count; ++s) {
        // The player's swallow shells fly straight.
        const bool straight = state.volley_shell == ShellKind::Swallow && s == kPlayer;
        int g = 0;
        for (Shell& shell : loaded_shells(state.ships[static_cast<std::size_t>(s)])) {
            if (shell.live) show_shell(timeline, s, g, shell);
            // Shells that are not live move on too, but they neither show nor count as in flight.
            shell.x = static_cast<float>(shell.x + shell.vx * kFrameTime);
            shell.y = static_cast<float>(shell.y + shell.vy * kFrameTime);
            if (!straight) shell.vy = static_cast<float>(shell.vy + kGravity);
            ++g;
        }
    }
}

}  // namespace

int shells_in_flight(const GameState& state) {
    int count = 0;
    for (const Ship& ship : ships_in_play(state)) {
        for (const Shell& shell : loaded_shells(ship))
            count += shell.live && in_bounds(shell) ? 1 : 0;
    }
    return count;
}

void fire_volley(GameState& state, RandomSource& random, Timeline& timeline) {
    use_special_shell(state, timeline);
    launch(state, timeline);
    // Each pass tests hits before moving, so a shell is first tested at its launch point; a live
    // shell that left the bounds also stops counting.
    while (shells_in_flight(state) > 0) {
        resolve_hits(state, random, timeline);
        advance_shells(state, timeline);
        timeline.pause(state.frame_ms);
    }
    // The choice resets even after a special shell was spent, so the next turn uses the normal
    // kind unless it is chosen again.
    state.chosen_shell = ShellKind::Normal;
    timeline.add({.what = Happening::ShellChoiceReset});
    // This is reset only after every shell has come down, because advance_shells reads it on every
    // frame.
    state.volley_shell = ShellKind::Normal;
    state.turn = add_whole(state.turn, 1);
    timeline.add({.what = Happening::TurnCounted, .amount = state.turn});
    // Judging comes after the counter update, so the end-of-turn rules see the new turn number.
    end_of_turn(state, random, timeline);
}

}  // namespace cirrovane
