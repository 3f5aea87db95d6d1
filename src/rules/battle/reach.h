#pragma once

#include "state/game_state.h"

namespace cirrovane {

// Direction of the vector (dx, dy) in radians, in (-pi, pi]; the vertical
// difference comes first. y grows downward, so a positive angle points below
// the horizontal.
float angle_to(float dy, float dx);

struct Point {
    float x = 0, y = 0;
    friend bool operator==(Point, Point) = default;
};

// Where a move order towards (x, y) takes the player: the point itself when
// it is within reach, else the point at reach in the same direction. Reach is
// the ship's speed, a fifth of it with an empty tank, doubled by a booster.
Point reach_destination(const GameState& state, float x, float y);

}  // namespace cirrovane
