/*
 * Builds games and stages. new_game resets the player to fixed starting stats and calls
 * setup_stage. setup_stage places the player, chooses how many enemies there are and of which
 * types, scales their stats by stage with random draws, and readies the ships in play. open_refit
 * sets up the next stage behind the refit screen and then updates prices. Every random value comes
 * from one RandomSource in a fixed order, with the player's position first.
 */
#include "battle/stage_setup.h"

#include <algorithm>
#include <array>

#include "state/prices.h"

namespace cirrovane {

namespace {

constexpr std::array<EnemyType, 5> kEnemyTypes{{
    {Hull::Cutter, 100, 30, 140, 25, 90, 1, 25, 16, 16},
    {Hull::Skiff, 60, 50, 120, 30, 65, 1, 20, 16, 12},
    {Hull::Frigate, 160, 35, 150, 25, 160, 2, 30, 24, 16},
    {Hull::Cruiser, 240, 25, 180, 32, 250, 3, 30, 32, 24},
    {Hull::Dreadnought, 350, 20, 160, 28, 400, 4, 40, 48, 32},
}};

constexpr float kStartFrameMs = 20;

// base × (1 + r × stage × per_stage), in double precision before the floor.
whole scaled(whole base, float r, whole stage, double per_stage) {
    // For example, base 100, r 0.5, stage 4 and per_stage 0.1 give 100 × (1 + 0.2) = 120.
    return floor_whole(base * (1 + double{r} * stage * per_stage));
}

void fill_enemy(Ship& ship, const EnemyType& type, whole stage, RandomSource& random) {
    // Each enemy takes four draws, in the order speed, range, power, durability, so reordering
    // these lines changes every later roll.
    ship.speed = scaled(type.speed, random.next(), stage, 0.05);
    ship.range = scaled(type.range, random.next(), stage, 0.05);
    ship.power = scaled(type.power, random.next(), stage, 0.04);
    ship.durability = scaled(type.durability, random.next(), stage, 0.1);
    ship.guns = type.guns;
    ship.fuel = type.fuel;
    ship.bounty = type.bounty;
    ship.hull = type.hull;
    ship.width = type.width;
    ship.height = type.height;
}

// A random centre, x drawn first.
void random_position(Ship& ship, RandomSource& random) {
    // For draws in [0, 1), x lands in 50 to 349 and y in 50 to 149, as whole pixels.
    ship.x = static_cast<float>(floor_whole(double{random.next()} * 300) + 50);
    ship.y = static_cast<float>(floor_whole(double{random.next()} * 100) + 50);
}

void ground_shells(Ship& ship) {
    for (Shell& shell : ship.shells)
        shell.live = false;
}

// Undamaged and afloat, with its shells at home and none in the air.
void make_ready(Ship& ship) {
    ship.damage = 0;
    ship.sank = false;
    ground_shells(ship);
    for (Shell& shell : loaded_shells(ship)) {
        shell.x = ship.x;
        shell.y = ship.y;
    }
}

}  // namespace

const EnemyType& enemy_type(int roll) {
    // Rolls outside 1 to 5 are clamped. A roll of 7 gives the fifth type, and a roll below 1 gives
    // the first.
    return kEnemyTypes[static_cast<std::size_t>(std::clamp(roll, 1, 5) - 1)];
}

void give_player_defaults(GameState& state) {
    Ship& ship = player(state);
    ship.hull = Hull::Player;
    ship.durability = 100;
    ship.damage = 0;
    ship.range = 160;
    ship.guns = 1;
    ship.speed = 30;
    ship.power = 30;
    ship.fuel = 30;
    ship.width = 16;
    ship.height = 16;
    state.swallow_shells = 3;
    state.burst_shells = 3;
    state.repair_kits = 3;
    state.boosters = 3;
    state.bought.fill(0);
    set_fixed_prices(state);
}

void setup_stage(GameState& state, RandomSource& random) {
    random_position(player(state), random);
    state.unharmed = true;
    state.enemy_count =
        std::min<whole>(floor_whole(double{random.next()} * state.stage / 2 + 2), kMostEnemies);
    for (int i = 1; i <= state.enemy_count; ++i) {
        Ship& enemy = state.ships[static_cast<std::size_t>(i)];
        random_position(enemy, random);
        // For example, stage 9 with a draw of 0.5 gives floor(2.5) = 2, the second type. At stage
        // 1, any draw below 1 gives 1.
        const whole roll = floor_whole(double{random.next()} * state.stage / 3 + 1);
        fill_enemy(enemy, enemy_type(roll), state.stage, random);
    }
    // Slots out of play keep what an earlier stage left in them; only their
    // shells come down.
    for (Ship& ship : state.ships)
        ground_shells(ship);
    // This runs after the grounding, so in-play shells move to their ship's new centre.
    for (Ship& ship : ships_in_play(state))
        make_ready(ship);
}

void new_game(GameState& state, RandomSource& random) {
    state.screen = Screen::Battle;
    state.stage = 1;
    state.turn = 1;
    state.score = 0;
    give_player_defaults(state);
    setup_stage(state, random);
    state.phase = Phase::Move;
}

void start_game(GameState& state, RandomSource& random) {
    // 20 ms is speed 2 of set_speed. It is set before new_game, which leaves frame_ms alone.
    state.frame_ms = kStartFrameMs;
    new_game(state, random);
}

void open_refit(GameState& state, RandomSource& random) {
    state.screen = Screen::Refit;
    setup_stage(state, random);
    update_prices(state);
}

}  // namespace cirrovane
