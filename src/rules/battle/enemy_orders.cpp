/*
 * Gives the enemies their orders and burns fuel. enemy_move picks each afloat enemy's destination
 * and enemy_aim picks its firing angle. Both draw from the shared RandomSource, so the number and
 * order of draws per ship shape every later roll.
 */
#include "battle/enemy_orders.h"

#include <algorithm>
#include <cmath>

#include "battle/reach.h"
#include "state/portable_math.h"

namespace cirrovane {

namespace {

// An enemy steers no nearer than this to an edge of the battle area.
constexpr double kKeepOut = 20;

std::span<Ship> enemies(GameState& state) { return ships_in_play(state).subspan(1); }

}  // namespace

void burn_fuel(GameState& state) {
    for (Ship& ship : state.ships) {
        if (ship.fuel > 0) ship.fuel = static_cast<whole>(ship.fuel - 1);
    }
}

void enemy_move(GameState& state, RandomSource& random) {
    const Ship& target = player(state);
    for (Ship& ship : enemies(state)) {
        if (!ship.afloat()) continue;
        // Each afloat ship takes three draws, in this order: the deviation, then x and y. The
        // angle toward the player shifts by 2r − 1, within one radian either way. Each axis then
        // moves reach × sqrt(draw) along cos or sin of that angle.
        const float r1 = random.next();
        const auto a =
            static_cast<float>(angle_to(target.y - ship.y, target.x - ship.x) + 2.0 * r1 - 1);
        const double reach = ship.speed * (ship.fuel <= 0 ? kEmptyTankShare : 1.0);
        const double x =
            ship.x + static_cast<float>(portable_cos(a)) * reach * std::sqrt(random.next());
        const double y =
            ship.y + static_cast<float>(portable_sin(a)) * reach * std::sqrt(random.next());
        // The clamp comes after the random step, so an enemy near an edge stops on the keep-out
        // line instead of turning away.
        ship.dest_x = static_cast<float>(std::clamp(x, kKeepOut, kBattleWidth - kKeepOut));
        ship.dest_y = static_cast<float>(std::clamp(y, kKeepOut, kBattleHeight - kKeepOut));
    }
}

void enemy_aim(GameState& state, RandomSource& random) {
    const Ship& target = player(state);
    for (Ship& ship : enemies(state)) {
        // Sunk ships aim too, though they never fire.
        if (ship.durability <= 0) continue;
        // Only zero durability is skipped, not sunk ships, so every ship with durability takes one
        // draw here.
        const float r = random.next();
        const float dx = target.x - ship.x;
        // The aim is raised by 0.3 of the horizontal distance (y grows downward), so a farther
        // target gets a higher aim.
        const auto dy = static_cast<float>(target.y - ship.y - std::fabs(dx) * 0.3);
        ship.aim = static_cast<float>(angle_to(dy, dx) + 2.0 * r - 1);
    }
}

}  // namespace cirrovane
