#pragma once

#include <array>
#include <cstddef>

#include "battle/timeline.h"
#include "state/game_state.h"

namespace cirrovane {

// Where the battle area's moving things were last put. A stage setup places
// the fleet from the state; a turn's timeline then moves it frame by frame,
// and the area keeps showing the last frame until the next setup, as a ship
// knocked to the bottom edge stays drawn there.
struct BattleScene {
    struct Place {
        float left = 0, top = 0;  // the picture's top-left corner
        bool shown = false;
        friend bool operator==(Place, Place) = default;
    };
    enum class Board : std::uint8_t { Hidden, GameOver, Results };

    std::array<Place, kShipSlots> ships;  // each label stands beside its ship
    std::array<Place, std::size_t{kShipSlots} * kMostGuns> shells;
    Place blast;
    whole damage_shown = 0;
    float damage_left = 0, damage_top = 0;
    float struck_y = 0;  // the struck ship's centre when the blast began
    Board board = Board::Hidden;
    StageResults results;
    unsigned fleet_placed = 0;

    friend bool operator==(const BattleScene&, const BattleScene&) = default;
};

inline int shell_index(int ship, int gun) { return ship * kMostGuns + gun; }

// Every ship in play at its centre and shown; the others and every shell
// hidden.
void place_fleet(BattleScene& scene, const GameState& state);
// Shows one step of a turn. `state` is the game as it stood when the turn
// began: where the ships glide from, and their sizes.
void show_happening(BattleScene& scene, const Event& event, const GameState& state);

}  // namespace cirrovane
