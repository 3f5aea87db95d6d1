/*
 * Checks how the window's look is derived. text_lines turns every CR, LF or CRLF into one newline.
 * font_of turns a style's point size into pixels at 96 dpi, rounded. rgb_of gives each tint's
 * colour. Each Picture has its bitmap file, and picture_of maps hulls to pictures.
 */
#include "screen/look.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/pictures.h"

namespace cirrovane::testing {
namespace {

TEST(Look, CaptionsBreakTheirLinesWithNewlinesAlone) {
    const struct {
        const char *caption, *lines;
    } cases[] = {
        {"", ""},           {"one", "one"},   {"a\r\nb", "a\nb"},
        {"a\rb", "a\nb"},   {"a\nb", "a\nb"}, {"a\r\n\r\nb\r", "a\n\nb\n"},
        {"\r\r\n", "\n\n"},
    };
    // The last case shows a lone CR and a following CRLF each count as one break, so "\r\r\n"
    // gives two newlines, not three.
    for (const auto& c : cases)
        EXPECT_EQ(text_lines(c.caption), c.lines) << c.caption;
}

TEST(Look, PointsArePixelsAt96DpiRounded) {
    EXPECT_EQ(font_of(TextStyle{}).pixels, 12) << "the window's usual text";
    EXPECT_EQ(font_of(TextStyle{Face::Gothic, 9, true, false}).pixels, 12);
    // At 96 dpi a point is 96/72 pixels: 9 gives 12, 9.75 gives 13 and 15.75 gives 21.
    EXPECT_EQ(font_of(TextStyle{Face::Gothic, 9.75f, true, false}).pixels, 13);
    EXPECT_EQ(font_of(TextStyle{Face::Gothic, 15.75f, false, true}).pixels, 21);
    EXPECT_EQ(rgb_of(Tint::Red), (Rgb{255, 0, 0}));
    EXPECT_EQ(rgb_of(Tint::Blue), (Rgb{0, 0, 255}));
    EXPECT_EQ(rgb_of(Tint::Black), (Rgb{0, 0, 0}));
}

TEST(Look, EachPictureHasItsFileAndOnlyTheEnemyTypesAreThePlayers) {
    const char* const files[] = {"player.bmp", "enemy.bmp", "ghost.bmp", "bomb.bmp",  "shell.bmp",
                                 "ship2.bmp",  "ship3.bmp", "ship4.bmp", "ship5.bmp", "ship6.bmp"};
    for (std::size_t i = 0; i < kPictures; ++i) {
        const auto picture = static_cast<Picture>(i);
        EXPECT_EQ(std::string(picture_file(picture)), files[i]);
        // Only indices 5 and up, the ship2 to ship6 files, report true.
        EXPECT_EQ(player_may_replace(picture), i >= 5) << files[i];
    }
    EXPECT_EQ(picture_of(Hull::Cutter), Picture::Cutter);
    // A ship with no hull still shows the plain enemy picture.
    EXPECT_EQ(picture_of(Hull::None), Picture::Enemy);
}

}  // namespace
}  // namespace cirrovane::testing
