/*
 * Turns the text sources into 8-bit bitmaps. parse_palette maps each letter to a colour index,
 * parse_list reads which grid makes which bitmap at what size, parse_grid converts each grid file
 * into palette indices, checkerboard optionally thins a grid for a ghost, and encode_bmp
 * serialises the result. generate_all drives that path, reading the palette before any grid
 * because grid letters are resolved through it. Every parse problem becomes a GridError naming the
 * file and the physical line, and it stops the run, though bitmaps already written stay on disk.
 */
#include "picture_grid.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace cirrovane::bmpgen {

namespace {

// Both the cap on palette letters and the fixed length of every colour table, so an index always
// fits one byte.
constexpr int kColourTableSize = 256;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 72 dots per inch, the value most painting programs write.
constexpr std::int32_t kPixelsPerMetre = 2835;

// Builds messages such as "palette.txt:7: ..."; line is the 1-based count of every line read,
// blank and comment lines included.
[[noreturn]] void fail(const std::string& name, int line, const std::string& what) {
    throw GridError(name + ":" + std::to_string(line) + ": " + what);
}

// Drops trailing blanks and a Windows line end, so that a grid saved by any
// editor reads the same.
std::string trim_right(std::string s) {
    // Only the right end is trimmed; a leading blank stays and, in a grid, is rejected because a
    // blank can never be a palette letter.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// Because a line starting with '#' is skipped, '#' can never be a palette letter and no grid row
// can start with one.
bool skipped(const std::string& line) { return line.empty() || line.front() == '#'; }

// Least significant byte first, the byte order BMP headers use.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
}

// Throws instead of returning a failed stream, so callers can read from it straight away.
std::ifstream open_input(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw GridError(path.string() + ": cannot be opened");
    return in;
}

}  // namespace

// Linear search returning the first match; parse_palette refuses duplicate letters, so the index
// is the letter's position among the palette's colours.
int Palette::index_of(char letter) const {
    const auto it = std::find(letters.begin(), letters.end(), letter);
    return it == letters.end() ? -1 : static_cast<int>(it - letters.begin());
}

Palette parse_palette(std::istream& in, const std::string& name) {
    Palette palette;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = trim_right(line);
        if (skipped(line)) continue;
        // The letter must stand alone so that the colour cannot be misread as
        // part of it.
        if (line.size() < 2 || line[1] != ' ')
            fail(name, number, "expected a single letter, a space and three numbers");
        // Anything after the three numbers is ignored, which lets a line end with a note, as in "k
        // 0 0 0 outline".
        const char letter = line[0];
        if (letter == ' ' || letter == '\t') fail(name, number, "a blank cannot be a pixel letter");
        if (palette.index_of(letter) >= 0)
            fail(name, number, std::string("letter '") + letter + "' is defined twice");
        std::istringstream fields(line.substr(2));
        int rgb[3];
        for (int& v : rgb) {
            if (!(fields >> v) || v < 0 || v > 255)
                fail(name, number, "colour components must be three numbers from 0 to 255");
        }
        // Checked before appending, so the 256th colour is accepted and only a 257th fails.
        if (palette.letters.size() == kColourTableSize) fail(name, number, "more than 256 colours");
        palette.letters.push_back(letter);
        palette.colours.push_back({static_cast<std::uint8_t>(rgb[0]),
                                   static_cast<std::uint8_t>(rgb[1]),
                                   static_cast<std::uint8_t>(rgb[2])});
    }
    if (palette.letters.empty()) fail(name, 1, "the palette has no colours");
    return palette;
}

Grid parse_grid(std::istream& in, const std::string& name, const Palette& palette) {
    Grid grid;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = trim_right(line);
        if (skipped(line)) continue;
        const int width = static_cast<int>(line.size());
        // The first kept row fixes the width; after trimming and skipping, a row here is never
        // empty, so the width is at least 1.
        if (grid.height == 0)
            grid.width = width;
        else if (width != grid.width)
            fail(name, number,
                 "row is " + std::to_string(width) + " pixels wide, the rows above are " +
                     std::to_string(grid.width));
        for (int x = 0; x < width; ++x) {
            const int index = palette.index_of(line[x]);
            if (index < 0)
                fail(name, number,
                     std::string("letter '") + line[x] + "' in column " + std::to_string(x + 1) +
                         " is not in the palette");
            // Rows are appended top first, so pixel (x, y) lands at y * width + x, matching
            // Grid::at.
            grid.pixels.push_back(static_cast<std::uint8_t>(index));
        }
        ++grid.height;
    }
    if (grid.height == 0) fail(name, 1, "the grid has no rows");
    return grid;
}

std::vector<Entry> parse_list(std::istream& in, const std::string& name) {
    std::vector<Entry> entries;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = trim_right(line);
        if (skipped(line)) continue;
        std::istringstream fields(line);
        Entry e;
        std::string size;
        if (!(fields >> e.output >> e.grid >> size))
            fail(name, number, "expected an output file, a grid file and a size");
        // Splits at the first 'x': for "24x16", x is 2, the width consumes 2 characters and the
        // height 2, matching 5 - 2 - 1. The used counts reject tails such as "24x16px", an empty
        // side such as "x16" makes stoi throw, and a number too large for an int throws
        // out_of_range, which the logic_error handler also catches.
        const auto x = size.find('x');
        try {
            if (x == std::string::npos) throw std::invalid_argument(size);
            std::size_t used = 0;
            e.width = std::stoi(size.substr(0, x), &used);
            if (used != x) throw std::invalid_argument(size);
            e.height = std::stoi(size.substr(x + 1), &used);
            if (used != size.size() - x - 1) throw std::invalid_argument(size);
        } catch (const std::logic_error&) {
            fail(name, number, "size '" + size + "' is not <width>x<height>");
        }
        // A sign passes stoi, so "-4x4" parses and is refused only here.
        if (e.width <= 0 || e.height <= 0)
            fail(name, number, "size '" + size + "' must be positive");
        std::string treatment;
        if (fields >> treatment) {
            std::string letter;
            // Only the form of the letter is checked here; generate_all checks that it is in the
            // palette.
            if (treatment != "ghost" || !(fields >> letter) || letter.size() != 1)
                fail(name, number, "the only treatment is 'ghost <letter>'");
            e.checker = letter[0];
        }
        std::string extra;
        if (fields >> extra)
            fail(name, number, "unexpected '" + extra + "' at the end of the line");
        // Duplicate output names are kept; generate_all then writes that file twice, the later
        // entry winning.
        entries.push_back(e);
    }
    return entries;
}

Grid checkerboard(const Grid& grid, std::uint8_t fill) {
    // Works on a copy; pixel (0, 0) keeps its colour, while (1, 0) and (0, 1) take fill.
    Grid ghost = grid;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            if ((x + y) % 2 == 1) ghost.pixels[y * grid.width + x] = fill;
        }
    }
    return ghost;
}

std::vector<std::uint8_t> encode_bmp(const Grid& grid, const Palette& palette) {
    // One byte per pixel, rounded up to a multiple of four: width 5 gives stride 8 with 3 padding
    // bytes, width 24 needs none.
    const std::uint32_t stride = (static_cast<std::uint32_t>(grid.width) + 3u) & ~3u;
    const std::uint32_t image_size = stride * static_cast<std::uint32_t>(grid.height);
    // 14 + 40 + 256 * 4 = 1078, so a 24x16 grid makes a file of 1078 + 384 = 1462 bytes.
    const std::uint32_t pixel_offset = kFileHeaderSize + kInfoHeaderSize + kColourTableSize * 4;

    std::vector<std::uint8_t> out;
    out.reserve(pixel_offset + image_size);
    out.push_back('B');
    out.push_back('M');
    put32(out, pixel_offset + image_size);
    put32(out, 0);  // two reserved words
    put32(out, pixel_offset);

    put32(out, kInfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(grid.width));
    put32(out, static_cast<std::uint32_t>(grid.height));  // positive: rows run bottom-up
    put16(out, 1);                                        // colour planes
    put16(out, 8);                                        // bits per pixel
    put32(out, 0);                                        // no compression
    put32(out, image_size);
    put32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    put32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    put32(out, kColourTableSize);  // colours in the table
    put32(out, 0);                 // all of them matter

    // The table is stored blue first; unused entries stay black.
    for (int i = 0; i < kColourTableSize; ++i) {
        // Palette entries keep their file order, so grid indices point straight at their colours.
        const Rgb c = i < static_cast<int>(palette.colours.size()) ? palette.colours[i] : Rgb{};
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }

    // The last grid row goes out first, as the positive height stored above requires.
    for (int y = grid.height - 1; y >= 0; --y) {
        const auto row = grid.pixels.begin() + static_cast<std::ptrdiff_t>(y) * grid.width;
        out.insert(out.end(), row, row + grid.width);
        out.resize(out.size() + (stride - static_cast<std::uint32_t>(grid.width)), 0);
    }
    return out;
}

std::vector<std::string> generate_all(const std::filesystem::path& source_dir,
                                      const std::filesystem::path& output_dir) {
    const auto palette_path = source_dir / "palette.txt";
    const auto list_path = source_dir / "pictures.txt";
    std::ifstream palette_in = open_input(palette_path);
    const Palette palette = parse_palette(palette_in, palette_path.string());
    std::ifstream list_in = open_input(list_path);
    const std::vector<Entry> entries = parse_list(list_in, list_path.string());

    std::vector<std::string> written;
    for (const Entry& e : entries) {
        const auto grid_path = source_dir / e.grid;
        std::ifstream grid_in = open_input(grid_path);
        Grid grid = parse_grid(grid_in, grid_path.string(), palette);
        // The list's size is a check, not a scale: the grid must already be exactly that size.
        if (grid.width != e.width || grid.height != e.height)
            throw GridError(grid_path.string() + ": is " + std::to_string(grid.width) + "x" +
                            std::to_string(grid.height) + ", " + e.output + " must be " +
                            std::to_string(e.width) + "x" + std::to_string(e.height));
        if (e.checker != 0) {
            // Checked here rather than in parse_list, which runs without the palette; the message
            // names the list file.
            const int fill = palette.index_of(e.checker);
            if (fill < 0)
                throw GridError(list_path.string() + ": ghost letter '" +
                                std::string(1, e.checker) + "' is not in the palette");
            grid = checkerboard(grid, static_cast<std::uint8_t>(fill));
        }
        const std::vector<std::uint8_t> bytes = encode_bmp(grid, palette);
        const auto out_path = output_dir / e.output;
        // Truncating replaces an older bitmap completely; if the file cannot be opened the write
        // fails and the check below reports it.
        std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) throw GridError(out_path.string() + ": cannot be written");
        // Only bare output names are returned; bmpgen joins them to the output folder.
        written.push_back(e.output);
    }
    return written;
}

}  // namespace cirrovane::bmpgen
