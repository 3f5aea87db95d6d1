#pragma once

#include <string_view>

#include "savefile/save_file.h"

namespace cirrovane::testing {

// A game some stages in, every line holding a value of its own, so that a
// field written to or read from another line shows.
inline constexpr SaveRecord kSample{
    .stage = 7,
    .durability = 250,
    .power = 45,
    .speed = 35,
    .range = 200,
    .guns = 3,
    .fuel = 12,
    .swallow_shells = 4,
    .burst_shells = 0,
    .repair_kits = 10,
    .boosters = 2,
    .score = 1234,
    .bought_durability = 6,
    .bought_power = 5,
    .bought_speed = 1,
    .bought_range = 8,
    .bought_guns = 9,
};

// The same game as the file holds it, byte for byte.
inline constexpr std::string_view kSampleText =
    "7\r\n250\r\n45\r\n35\r\n200\r\n3\r\n12\r\n4\r\n0\r\n10\r\n2\r\n1234\r\n"
    "6\r\n5\r\n1\r\n8\r\n9\r\n";

}  // namespace cirrovane::testing
