#pragma once

#include <QByteArray>
#include <string>

namespace cirrovane::testing {

// A bitmap whose header claims width x height pixels, run-length encoded with
// 8 or 4 bits a pixel, whose data ends at once: 120 bytes, whatever it claims.
QByteArray claiming_bitmap(int width, int height, int bits = 8);

// A real PNG of width x height blank pixels, of one bit a pixel or in colour:
// a few kilobytes, or about a thousandth of the decoded size in colour, that
// decode to the whole size.
QByteArray blank_png(int width, int height, bool colour = false);

// Five such pictures as ship2.bmp to ship6.bmp in a folder, each claiming far
// more than the battle area: the two PNGs named .bmp as a player might rename
// them.
void write_hostile_pictures(const std::string& folder);

// An icon whose directory announces a 16 x 16 picture and whose one picture
// is a colour PNG of width x height: the header a reader asks for tells nothing of
// what decoding it takes.
QByteArray icon_hiding_png(int width, int height);

// Five such icons as ship2.bmp to ship6.bmp in a folder, each hiding a blank
// colour PNG of 5600 x 5600: about 90 KB that decode to 120 MB.
void write_lying_icons(const std::string& folder);

}  // namespace cirrovane::testing
