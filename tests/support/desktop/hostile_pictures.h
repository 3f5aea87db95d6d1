#pragma once

#include <QByteArray>
#include <string>

namespace cirrovane::testing {

// A bitmap whose header claims width x height pixels, run-length encoded with
// 8 or 4 bits a pixel, whose data ends at once: 120 bytes, whatever it claims.
QByteArray claiming_bitmap(int width, int height, int bits = 8);

// A real one-bit PNG of width x height blank pixels: a few kilobytes that
// decode to the whole size.
QByteArray blank_png(int width, int height);

// Five such pictures as ship2.bmp to ship6.bmp in a folder, each claiming far
// more than the battle area: the two PNGs named .bmp as a player might rename
// them.
void write_hostile_pictures(const std::string& folder);

}  // namespace cirrovane::testing
