#pragma once

// Turns the text grids under src/assets into the 256-colour bitmaps the game
// shows. Only the standard library is used so that the pictures can be
// rebuilt on any machine with a compiler, Qt or not.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace cirrovane::bmpgen {

// Every problem with a palette, grid or list of pictures, with the file and
// line in its message so that a mistyped pixel is quick to find.
class GridError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The shared palette: one letter per colour, in file order. A letter's place
// in the file is its index in every bitmap, so all pictures share one table.
struct Palette {
    std::vector<char> letters;
    std::vector<Rgb> colours;

    // The index of a letter, or -1 when the palette does not have it.
    int index_of(char letter) const;
};

// A picture as palette indices, row by row from the top.
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t at(int x, int y) const { return pixels[y * width + x]; }
    bool operator==(const Grid&) const = default;
};

// One line of the picture list: which grid makes which bitmap, at what size,
// and, for the ghost, the letter that fills every other pixel.
struct Entry {
    std::string output;
    std::string grid;
    int width = 0;
    int height = 0;
    char checker = 0;  // 0 unless the picture is a checkerboard ghost of its grid
};

// Lines are "<letter> <red> <green> <blue> [what it is for]"; blank lines and
// lines starting with '#' are skipped.
Palette parse_palette(std::istream& in, const std::string& name);

// Every line that is not blank or a '#' comment is one row of pixels; all rows
// must be equally long and use only palette letters.
Grid parse_grid(std::istream& in, const std::string& name, const Palette& palette);

// Lines are "<output.bmp> <grid file> <width>x<height> [ghost <letter>]".
std::vector<Entry> parse_list(std::istream& in, const std::string& name);

// Replaces every pixel whose x + y is odd by the given index, which makes a
// see-through look on an opaque bitmap.
Grid checkerboard(const Grid& grid, std::uint8_t fill);

// An uncompressed 8-bit BMP with a BITMAPINFOHEADER, a full 256-entry colour
// table and bottom-up rows padded to four bytes.
std::vector<std::uint8_t> encode_bmp(const Grid& grid, const Palette& palette);

// Reads palette.txt and pictures.txt from the source folder and writes every
// listed bitmap into the output folder. Returns the names written.
std::vector<std::string> generate_all(const std::filesystem::path& source_dir,
                                      const std::filesystem::path& output_dir);

}  // namespace cirrovane::bmpgen
