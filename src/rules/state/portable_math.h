#pragma once

namespace cirrovane {

// The few functions of trigonometry the rules and the screen use, worked out
// from additions, multiplications, divisions and square roots alone. Those
// are rounded exactly alike on every machine, where the system's own sin,
// cos, atan and hypot are not (one C library and another differ in the last
// bit), so that a seed plays the same game, frame for frame, in every build:
// the desktop's and the browser's alike. Accurate to a few units in the last
// place of a double, for the angles and distances of the battle area.
inline constexpr double kPi = 3.141592653589793;

double portable_sin(double x);
double portable_cos(double x);
double portable_atan(double x);
double portable_hypot(double x, double y);

}  // namespace cirrovane
