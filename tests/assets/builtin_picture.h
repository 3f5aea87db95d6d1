#pragma once

#include <QImage>

namespace cirrovane::testing {

// Loads ":/pictures/<name>.bmp". It lives in a static library of its own, the
// way the game's picture cache does, so that the test links the pictures by
// the same route as the program.
QImage builtin_picture(const char* name);

}  // namespace cirrovane::testing
