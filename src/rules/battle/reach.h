#pragma once

#include "state/game_state.h"

namespace cirrovane {

// Direction of the vector (dx, dy) in radians, in (-pi, pi]; the vertical
// difference comes first. y grows downward, so a positive angle points below
// the horizontal. Every move and every aim takes its direction from it.
float angle_to(float dy, float dx);

struct Point {
    float x = 0, y = 0;
    friend bool operator==(Point, Point) = default;
};

// A ship with an empty tank reaches this share of its speed, enemies too.
inline constexpr double kEmptyTankShare = 0.2;
// An armed booster multiplies the reach of the player's next move by this.
inline constexpr double kBoosterFactor = 2;

// How far the player's move order reaches: the ship's speed, a fifth of it
// with an empty tank, and either doubled by an armed booster.
double move_reach(const GameState& state);

// Where a move order towards (x, y) takes the player: the point itself when
// it is within reach, else the point at reach in the same direction.
Point reach_destination(const GameState& state, float x, float y);

}  // namespace cirrovane
