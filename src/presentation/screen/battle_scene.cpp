/*
 * Moves the battle area's pictures. place_fleet resets them from the game state at a stage setup,
 * and show_happening then applies one timeline event at a time, reading the turn-start state for
 * where ships stood and how big they are. Ship coordinates in the state are centres, so each
 * picture is offset by half its size to get its top-left corner. A strike records the struck
 * ship's centre height and a later knock reads it, so a Struck event has to come before its
 * Knocked.
 */
#include "screen/battle_scene.h"

#include <algorithm>
#include <cstdint>

#include "battle/movement.h"
#include "layout/window_layout.h"

namespace cirrovane {

namespace {

// A knocked-down ship's picture stops at the bottom of the area, though its
// centre may fall further.
constexpr float kLowestTop = 190;

// The slot an event names, 0 to 5.
std::size_t slot_of(const Event& e) { return static_cast<std::uint8_t>(e.ship); }

const Ship& ship_at(const GameState& state, int slot) {
    return state.ships[static_cast<std::size_t>(slot)];
}

// A ship's picture a step of the way from where it stood when the turn began
// to its destination.
void glide_ship(BattleScene& scene, const Event& e, const Ship& ship) {
    BattleScene::Place& place = scene.ships[slot_of(e)];
    // t runs from 0 to 1 as amount goes from 0 to kGlideSteps: at 0 the picture stands where the
    // turn began, at kGlideSteps it is centred on the event's point, and halfway it is midway
    // along the straight line between them.
    const double t = static_cast<double>(e.amount) / kGlideSteps;
    place.left = static_cast<float>(ship.x - ship.width / 2.0 + t * (e.x - ship.x));
    place.top = static_cast<float>(ship.y - ship.height / 2.0 + t * (e.y - ship.y));
}

void place_shell(BattleScene& scene, int ship, int gun, float x, float y) {
    BattleScene::Place& place = scene.shells[static_cast<std::size_t>(shell_index(ship, gun))];
    const int half = kShellSize / 2;  // 3: the picture is 7 pixels wide
    // With half at 3, a shell at x 50 gets left 47, so its seven pixels, 47 to 53, centre on 50.
    place.left = x - half;
    place.top = y - half;
    place.shown = true;
}

void strike(BattleScene& scene, const Event& e, const Ship& ship) {
    // The blast and the damage number share this corner, half a ship left and up of the struck
    // point; the blast's top is left for the knock to set.
    const auto left = static_cast<float>(e.x - ship.width / 2.0);
    scene.blast.left = left;
    scene.blast.shown = true;
    scene.damage_shown = e.amount;
    scene.damage_left = left;
    scene.damage_top = static_cast<float>(e.y - ship.height / 2.0);
    scene.struck_y = e.y;
}

void knock(BattleScene& scene, const Event& e, const Ship& ship) {
    BattleScene::Place& place = scene.ships[slot_of(e)];
    // Each unit of amount drops the picture 2 pixels below the struck height: struck_y 100, height
    // 20 and amount 5 give top 100, and no knock puts a top below 190.
    place.top =
        std::min(static_cast<float>(scene.struck_y - ship.height / 2.0 + 2 * e.amount), kLowestTop);
    scene.blast.top = static_cast<float>(place.top - ship.height / 2.0);
}

}  // namespace

void place_fleet(BattleScene& scene, const GameState& state) {
    for (int s = 0; s < kShipSlots; ++s) {
        const Ship& ship = ship_at(state, s);
        BattleScene::Place& place = scene.ships[static_cast<std::size_t>(s)];
        // Slots 0 through enemy_count are in play, so an enemy_count of 2 shows three pictures; a
        // hidden slot keeps its last place.
        place.shown = s <= state.enemy_count;
        if (place.shown) {
            place.left = ship.x - ship.width / 2.0f;
            place.top = ship.y - ship.height / 2.0f;
        }
    }
    for (BattleScene::Place& shell : scene.shells)
        shell.shown = false;
    // compose_battle passes this count on, so a front end can tell a fresh placement from a
    // repeated frame.
    ++scene.fleet_placed;
}

void show_happening(BattleScene& scene, const Event& e, const GameState& state) {
    switch (e.what) {
        case Happening::Gliding:
            glide_ship(scene, e, ship_at(state, e.ship));
            break;
        case Happening::ShellAt:
            place_shell(scene, e.ship, e.gun, e.x, e.y);
            break;
        case Happening::ShellSpent:
            scene.shells[static_cast<std::size_t>(shell_index(e.ship, e.gun))].shown = false;
            break;
        case Happening::Struck:
            strike(scene, e, ship_at(state, e.ship));
            break;
        case Happening::Knocked:
            knock(scene, e, ship_at(state, e.ship));
            break;
        case Happening::BlastOver:
            scene.blast.shown = false;
            break;
        case Happening::Sank:
            scene.ships[slot_of(e)].shown = false;
            break;
        case Happening::Lost:
            scene.board = BattleScene::Board::GameOver;
            break;
        case Happening::Cleared:
            scene.board = BattleScene::Board::Results;
            break;
        case Happening::ResultsDown:
            scene.board = BattleScene::Board::Hidden;
            break;
        case Happening::SpecialShellUsed:
        case Happening::ShellChoiceReset:
        case Happening::TurnCounted:
        case Happening::Pause:
            break;  // the panel's, or the clock's
    }
}

}  // namespace cirrovane
