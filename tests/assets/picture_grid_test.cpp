/*
 * Tests the picture generator: palette, grid and list parsing with their error messages, the 8-bit
 * bitmap encoding, and generate_all writing every listed picture from files in a temporary
 * directory. Inputs are fed through string streams under fixed file names, which then appear as
 * the prefix of each error message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "picture_grid.h"

namespace cirrovane::bmpgen {
namespace {

Palette palette_of(const std::string& text) {
    std::istringstream in(text);
    return parse_palette(in, "palette.txt");
}

Grid grid_of(const std::string& text, const Palette& palette) {
    std::istringstream in(text);
    return parse_grid(in, "grid.txt", palette);
}

// Built once and shared; letters a, b and c take indices 0, 1 and 2.
const Palette& abc() {
    static const Palette p = palette_of("a 10 20 30\nb 40 50 60\nc 70 80 90\n");
    return p;
}

std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Little-endian; the top byte is cast to unsigned first so that shifting a byte of 128 or more
    // by 24 does not overflow int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

TEST(PictureGrid, PaletteAndGridSkipCommentsBlanksAndWindowsLineEnds) {
    // The word after the three components is ignored.
    const Palette p = palette_of("# colours\n\na 1 2 3 first\r\nb 4 5 6\n");
    ASSERT_EQ(p.letters, (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(p.colours[1], (Rgb{4, 5, 6}));

    // Trailing spaces and the \r are dropped, so each row is two pixels; pixels run row by row
    // from the top, as letter indices.
    const Grid g = grid_of("# a comment\nab  \r\n\nba\r\n", p);
    EXPECT_EQ(g.width, 2);
    EXPECT_EQ(g.height, 2);
    EXPECT_EQ(g.pixels, (std::vector<std::uint8_t>{0, 1, 1, 0}));
}

TEST(PictureGrid, MistakesAreReportedWithTheirLine) {
    struct Case {
        const char* what;
        const char* palette;  // parsed as the palette when grid is null
        const char* grid;
        const char* message;
    };
    const Case cases[] = {
        {"letter glued to its colour", "a1 2 3\n", nullptr, "palette.txt:1:"},
        {"letter defined twice", "a 1 2 3\na 4 5 6\n", nullptr, "palette.txt:2: letter 'a'"},
        {"component out of range", "a 1 256 3\n", nullptr, "palette.txt:1: colour"},
        {"missing component", "a 1 2\n", nullptr, "palette.txt:1: colour"},
        {"no colours at all", "# none\n", nullptr, "no colours"},
        {"ragged row", nullptr, "abc\nab\n",
         "grid.txt:2: row is 2 pixels wide, the rows above are 3"},
        {"letter not in the palette", nullptr, "abc\n\nazc\n",
         "grid.txt:3: letter 'z' in column 2"},
        {"no rows", nullptr, "# only a comment\n", "no rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            if (c.grid == nullptr)
                palette_of(c.palette);
            else
                grid_of(c.grid, abc());
            // Reached only if parsing did not throw.
            ADD_FAILURE() << "no error";
        } catch (const GridError& e) {
            // Matched as a substring, so the message only needs to contain the file, line and
            // detail given.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(PictureGrid, ListReadsSizesAndTheGhostTreatment) {
    std::istringstream in(
        "# output grid size\n"
        "player.bmp player.txt 16x16\n"
        "ghost.bmp  player.txt 16x12 ghost .\n");
    // Fields are output, grid, WxH and an optional ghost letter; with no ghost, checker stays 0.
    const std::vector<Entry> list = parse_list(in, "pictures.txt");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].output, "player.bmp");
    EXPECT_EQ(list[0].checker, 0);
    EXPECT_EQ(list[1].grid, "player.txt");
    EXPECT_EQ(list[1].width, 16);
    EXPECT_EQ(list[1].height, 12);
    EXPECT_EQ(list[1].checker, '.');

    // In order: no height, an empty height, a zero side, an unknown treatment, ghost without its
    // letter, a word too many, and no size at all.
    for (const char* bad :
         {"a.bmp a.txt 16\n", "a.bmp a.txt 16x\n", "a.bmp a.txt 0x4\n", "a.bmp a.txt 4x4 blur\n",
          "a.bmp a.txt 4x4 ghost\n", "a.bmp a.txt 4x4 ghost . more\n", "a.bmp a.txt\n"}) {
        SCOPED_TRACE(bad);
        std::istringstream line(bad);
        EXPECT_THROW(parse_list(line, "pictures.txt"), GridError);
    }
}

// A 3x2 picture needs a pad byte on every row and is stored bottom row first:
// both are easy to get wrong and only show as a sheared or upside-down sprite.
TEST(PictureGrid, BitmapIsBottomUpWithPaddedRowsAndAFullColourTable) {
    const Grid g = grid_of("abc\ncba\n", abc());
    const std::vector<std::uint8_t> bmp = encode_bmp(g, abc());

    // Offset of the pixel rows: a 14-byte file header, a 40-byte info header and a 256-entry table
    // of 4 bytes, 1078 in all.
    const std::size_t pixels = 14 + 40 + 256 * 4;
    ASSERT_EQ(bmp.size(), pixels + 2 * 4);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(u32(bmp, 2), bmp.size());
    EXPECT_EQ(u32(bmp, 10), pixels);
    EXPECT_EQ(u32(bmp, 14), 40u);
    EXPECT_EQ(static_cast<std::int32_t>(u32(bmp, 18)), 3);
    EXPECT_EQ(static_cast<std::int32_t>(u32(bmp, 22)), 2);  // positive: bottom-up
    EXPECT_EQ(u16(bmp, 26), 1);
    EXPECT_EQ(u16(bmp, 28), 8);
    EXPECT_EQ(u32(bmp, 30), 0u);  // uncompressed
    // The image size field counts padding: two rows of 4 bytes.
    EXPECT_EQ(u32(bmp, 34), 8u);
    EXPECT_EQ(u32(bmp, 46), 256u);

    // Colour table entries are blue, green, red, zero; unused ones are black.
    const std::vector<std::uint8_t> table(bmp.begin() + 54, bmp.begin() + 54 + 12);
    EXPECT_EQ(table, (std::vector<std::uint8_t>{30, 20, 10, 0, 60, 50, 40, 0, 90, 80, 70, 0}));
    EXPECT_EQ(u32(bmp, 54 + 255 * 4), 0u);

    const std::vector<std::uint8_t> rows(bmp.begin() + pixels, bmp.end());
    // Bottom row "cba" comes first as 2, 1, 0 plus one pad byte, then "abc" as 0, 1, 2 and a pad.
    EXPECT_EQ(rows, (std::vector<std::uint8_t>{2, 1, 0, 0, 0, 1, 2, 0}));
}

TEST(PictureGrid, RowStrideRoundsUpToFourBytes) {
    const int widths[] = {1, 4, 5, 7, 8};
    // Stride is the width rounded up to a multiple of 4: 5 becomes 8, 4 stays 4.
    const std::size_t strides[] = {4, 4, 8, 8, 8};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(widths[i]);
        const Grid g =
            grid_of(std::string(widths[i], 'a') + "\n" + std::string(widths[i], 'b'), abc());
        const std::vector<std::uint8_t> bmp = encode_bmp(g, abc());
        EXPECT_EQ(bmp.size(), 1078 + 2 * strides[i]);
        EXPECT_EQ(u32(bmp, 34), 2 * strides[i]);
    }
}

class GenerateAll : public ::testing::Test {
  protected:
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "cirrovane_bmpgen";

    void SetUp() override {
        // Wiped first so that outputs from an earlier run cannot satisfy a test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "out");
        // '.' is index 0, the sky colour, and d is index 1.
        write("palette.txt", ". 224 240 255\nd 0 0 0\n");
        write("ship.txt", "dd.\n.dd\n");
    }
    // The stream is a temporary, so the file is closed and complete by the end of this statement.
    void write(const char* name, const std::string& text) { std::ofstream(dir / name) << text; }
    std::vector<std::uint8_t> read(const char* name) {
        std::ifstream in(dir / "out" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(GenerateAll, WritesEveryListedPictureAndTheGhost) {
    write("pictures.txt", "ship.bmp ship.txt 3x2\nghost.bmp ship.txt 3x2 ghost .\n");
    // Returns the outputs written, in list order.
    EXPECT_EQ(generate_all(dir, dir / "out"), (std::vector<std::string>{"ship.bmp", "ghost.bmp"}));
    const std::vector<std::uint8_t> ship = read("ship.bmp");
    const std::vector<std::uint8_t> ghost = read("ghost.bmp");
    ASSERT_EQ(ship.size(), 1078u + 8u);
    // Bottom row ".dd" then top row "dd."; the ghost clears (1,0), (0,1) and (2,1).
    EXPECT_EQ(std::vector<std::uint8_t>(ship.begin() + 1078, ship.end()),
              (std::vector<std::uint8_t>{0, 1, 1, 0, 1, 1, 0, 0}));
    // The ghost turns to '.' the cells where x + y is odd: the bottom row becomes 0, 1, 0 and the
    // top row 1, 0, 0.
    EXPECT_EQ(std::vector<std::uint8_t>(ghost.begin() + 1078, ghost.end()),
              (std::vector<std::uint8_t>{0, 1, 0, 0, 1, 0, 0, 0}));
}

TEST_F(GenerateAll, RefusesAGridOfTheWrongSizeOrAnUnknownGhostLetter) {
    // The list asks for 3x3 but ship.txt is 3x2; the message names the output and the listed size.
    write("pictures.txt", "ship.bmp ship.txt 3x3\n");
    try {
        generate_all(dir, dir / "out");
        ADD_FAILURE() << "no error";
    } catch (const GridError& e) {
        EXPECT_NE(std::string(e.what()).find("ship.bmp must be 3x3"), std::string::npos)
            << e.what();
    }

    // z is not a palette letter.
    write("pictures.txt", "ghost.bmp ship.txt 3x2 ghost z\n");
    EXPECT_THROW(generate_all(dir, dir / "out"), GridError);
    // A grid file that does not exist.
    write("pictures.txt", "ship.bmp missing.txt 3x2\n");
    EXPECT_THROW(generate_all(dir, dir / "out"), GridError);
}

}  // namespace
}  // namespace cirrovane::bmpgen
