/*
 * Resolves shell hits after a volley. resolve_hits walks each ship in play and each of its live
 * loaded shells. resolve_shell finds every afloat ship of the other side whose box holds the shell
 * and rolls damage for it. damage adds the roll, records the knock-down on the timeline and checks
 * for sinking. A player's burst shell also splashes nearby enemies. All rolls share one
 * RandomSource, so the order of ships, shells and splash targets fixes the sequence of draws.
 */
#include "battle/hits.h"

#include <algorithm>
#include <cmath>

namespace cirrovane {

namespace {

constexpr int kKnockSteps = 10;
constexpr float kKnockDrop = 20;
constexpr double kBurstRadiusSquared = 2500;

std::int8_t slot(int s) { return static_cast<std::int8_t>(s); }

// The player alone is one side and every enemy the other, so enemy shells never strike enemies.
bool opposing(int shooter, int target) { return (shooter == kPlayer) != (target == kPlayer); }

// A strict box test around the centre: a shell exactly on an edge misses.
bool overlaps(const Ship& target, const Shell& shell) {
    return std::fabs(target.x - shell.x) < target.width / 2.0 &&
           std::fabs(target.y - shell.y) < target.height / 2.0;
}

// A roll between 75 % and 125 % of power, scaled, rounded half to even.
whole roll_damage(RandomSource& random, whole power, double scale) {
    const double r = random.next();
    // For example, power 30, r 0.5 and scale 2 give 30 × 1.0 × 2 = 60.
    return std::max<whole>(round_whole(power * (0.75 + r * 0.5) * scale), 0);
}

// The blast shows while the struck ship falls 20 pixels, a step a frame.
void knock_down(GameState& state, Timeline& timeline, int t, whole d) {
    Ship& ship = state.ships[static_cast<std::size_t>(t)];
    timeline.add(
        {.what = Happening::Struck, .ship = slot(t), .amount = d, .x = ship.x, .y = ship.y});
    for (int step = 1; step <= kKnockSteps; ++step) {
        timeline.add(
            {.what = Happening::Knocked, .ship = slot(t), .amount = static_cast<whole>(step)});
        // Each of the 10 steps pauses three frames, so one hit at 20 ms frames adds 600 ms to the
        // timeline.
        timeline.pause(state.frame_ms * 3.0);
    }
    // The ship's real y moves the whole 20 pixels at once, after the steps are recorded.
    ship.y += kKnockDrop;
    timeline.add({.what = Happening::BlastOver, .ship = slot(t)});
}

// What the player earns when ship t sinks; the player's own ship doubles the
// score.
whole bounty_of(const GameState& state, int t) {
    return t == kPlayer ? state.score : state.ships[static_cast<std::size_t>(t)].bounty;
}

void check_sunk(GameState& state, Timeline& timeline, int t) {
    Ship& ship = state.ships[static_cast<std::size_t>(t)];
    // Callers only damage afloat ships, so the bounty is paid on the hit that sinks the ship, and
    // Sank carries the new score.
    if (ship.afloat()) return;
    ship.sank = true;
    state.score = add_whole(state.score, bounty_of(state, t));
    timeline.add({.what = Happening::Sank, .ship = slot(t), .amount = state.score});
}

void damage(GameState& state, Timeline& timeline, int t, whole d) {
    Ship& ship = state.ships[static_cast<std::size_t>(t)];
    ship.damage = add_whole(ship.damage, d);
    knock_down(state, timeline, t, d);
    check_sunk(state, timeline, t);
}

// A burst shell also strikes every other afloat enemy within 50 pixels.
void burst_splash(GameState& state, RandomSource& random, Timeline& timeline, int t,
                  const Shell& shell) {
    for (int u = 1; u <= state.enemy_count; ++u) {
        const Ship& near = state.ships[static_cast<std::size_t>(u)];
        if (!near.afloat() || u == t) continue;
        const double dx = near.x - shell.x;
        const double dy = near.y - shell.y;
        // Squared distance is compared with 2500, so a ship exactly 50 pixels away is outside the
        // splash.
        if (dx * dx + dy * dy >= kBurstRadiusSquared) continue;
        // The splash uses the player's power at half scale, whatever the volley. Each ship in
        // range gets its own draw and knock-down, in slot order.
        damage(state, timeline, u, roll_damage(random, player(state).power, 0.5));
    }
}

void resolve_shell(GameState& state, RandomSource& random, Timeline& timeline, int s, int g) {
    Shell& shell = state.ships[static_cast<std::size_t>(s)].shells[static_cast<std::size_t>(g)];
    bool hit = false;
    // Once hit is set, later targets are skipped. A shell over two overlapping enemies therefore
    // strikes only the lower slot.
    for (int t = 0; t <= state.enemy_count; ++t) {
        const Ship& target = state.ships[static_cast<std::size_t>(t)];
        if (hit || !target.afloat() || !opposing(s, t) || !overlaps(target, shell)) continue;
        hit = true;
        // The doubling follows the kind chosen for the volley, whoever fired.
        const double scale = state.volley_shell == ShellKind::Swallow ? 2 : 1;
        const whole d = roll_damage(random, state.ships[static_cast<std::size_t>(s)].power, scale);
        // Only a positive roll on the player clears unharmed, so a roll of 0 keeps the stage's
        // unharmed bonus.
        if (state.unharmed && d > 0 && t == kPlayer) state.unharmed = false;
        damage(state, timeline, t, d);
        if (s == kPlayer && state.volley_shell == ShellKind::Burst)
            burst_splash(state, random, timeline, t, shell);
    }
    // A miss leaves the shell live and records no ShellSpent.
    if (!hit) return;
    shell.live = false;
    timeline.add({.what = Happening::ShellSpent, .ship = slot(s), .gun = slot(g)});
}

}  // namespace

void resolve_hits(GameState& state, RandomSource& random, Timeline& timeline) {
    for (int s = 0; s <= state.enemy_count; ++s) {
        const Ship& shooter = state.ships[static_cast<std::size_t>(s)];
        for (int g = 0; g < static_cast<int>(loaded_shells(shooter).size()); ++g) {
            if (shooter.shells[static_cast<std::size_t>(g)].live)
                resolve_shell(state, random, timeline, s, g);
        }
    }
}

}  // namespace cirrovane
