#pragma once

#include "savedata/save_file.h"

namespace cirrovane {

// A game some stages in, every line holding a value of its own, so that a
// field written to or read from another line shows.
inline constexpr SaveRecord kSample{
    .stage = 7,
    .hp = 250,
    .pow = 45,
    .spd = 35,
    .rng = 200,
    .gun = 3,
    .fuel = 12,
    .ammo1 = 4,
    .ammo2 = 0,
    .repkit_count = 10,
    .boost_count = 2,
    .score = 1234,
    .bought_hp = 6,
    .bought_pow = 5,
    .bought_spd = 1,
    .bought_rng = 8,
    .bought_gun = 9,
};

// The same game as the file holds it, byte for byte.
inline constexpr const char* kSampleText =
    "7\r\n250\r\n45\r\n35\r\n200\r\n3\r\n12\r\n4\r\n0\r\n10\r\n2\r\n1234\r\n"
    "6\r\n5\r\n1\r\n8\r\n9\r\n";

}  // namespace cirrovane
