// Reads the committed bitmaps byte by byte, as the game's image loader will,
// to hold them to the plain format and the colours the window relies on.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Colour {
    int r, g, b;
    bool operator==(const Colour&) const = default;
};

constexpr Colour kSky{224, 240, 255};
constexpr Colour kMint{224, 255, 240};

struct Expected {
    const char* file;
    int width, height;
    Colour background;
    bool red;  // an enemy, drawn in reds
};

const Expected kPictures[] = {
    {"player.bmp", 16, 16, kSky, false}, {"enemy.bmp", 16, 16, kSky, true},
    {"ghost.bmp", 16, 16, kSky, false},  {"bomb.bmp", 16, 16, kMint, false},
    {"shell.bmp", 7, 7, kMint, false},   {"ship2.bmp", 16, 16, kSky, true},
    {"ship3.bmp", 16, 12, kSky, true},   {"ship4.bmp", 24, 16, kSky, true},
    {"ship5.bmp", 32, 24, kSky, true},   {"ship6.bmp", 48, 32, kSky, true},
};

class Bitmap {
  public:
    explicit Bitmap(const std::string& file) {
        std::ifstream in(std::string(CIRROVANE_ASSETS_DIR) + "/" + file, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::size_t size() const { return bytes_.size(); }
    std::uint8_t byte(std::size_t at) const { return bytes_.at(at); }
    std::uint16_t u16(std::size_t at) const {
        return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
    }
    std::int32_t i32(std::size_t at) const {
        return static_cast<std::int32_t>(u16(at) | static_cast<std::uint32_t>(u16(at + 2)) << 16);
    }
    int width() const { return i32(18); }
    int height() const { return i32(22); }
    // (x, y) from the top left, as the picture is seen.
    Colour pixel(int x, int y) const {
        const std::size_t stride = (static_cast<std::size_t>(width()) + 3) / 4 * 4;
        const std::size_t row = static_cast<std::size_t>(height() - 1 - y);
        const std::size_t index = byte(static_cast<std::size_t>(i32(10)) + row * stride + x);
        const std::size_t entry = 54 + index * 4;
        return {byte(entry + 2), byte(entry + 1), byte(entry)};
    }

  private:
    std::vector<std::uint8_t> bytes_;
};

TEST(CommittedBitmaps, AreUncompressedEightBitBitmapsOfTheirSize) {
    for (const Expected& e : kPictures) {
        SCOPED_TRACE(e.file);
        const Bitmap bmp(e.file);
        ASSERT_GT(bmp.size(), 54u) << "missing or truncated";
        EXPECT_EQ(bmp.byte(0), 'B');
        EXPECT_EQ(bmp.byte(1), 'M');
        EXPECT_EQ(static_cast<std::size_t>(bmp.i32(2)), bmp.size());
        EXPECT_EQ(bmp.i32(14), 40);  // BITMAPINFOHEADER
        EXPECT_EQ(bmp.width(), e.width);
        EXPECT_EQ(bmp.height(), e.height);  // positive: bottom-up
        EXPECT_EQ(bmp.u16(26), 1);
        EXPECT_EQ(bmp.u16(28), 8);
        EXPECT_EQ(bmp.i32(30), 0);
        const std::size_t stride = (static_cast<std::size_t>(e.width) + 3) / 4 * 4;
        EXPECT_EQ(bmp.i32(10), 54 + 256 * 4);
        EXPECT_EQ(bmp.size(), 54 + 256 * 4 + stride * static_cast<std::size_t>(e.height));
    }
}

// The pictures are opaque, so the corners must already be the colour behind
// them: the sky for airships, pale mint for the hit flash and the shell.
TEST(CommittedBitmaps, CornersAreTheBackgroundColour) {
    for (const Expected& e : kPictures) {
        SCOPED_TRACE(e.file);
        const Bitmap bmp(e.file);
        ASSERT_EQ(bmp.width(), e.width);
        const int right = e.width - 1, bottom = e.height - 1;
        EXPECT_EQ(bmp.pixel(0, 0), e.background);
        EXPECT_EQ(bmp.pixel(right, 0), e.background);
        EXPECT_EQ(bmp.pixel(0, bottom), e.background);
        EXPECT_EQ(bmp.pixel(right, bottom), e.background);
    }
}

// Enemies are told apart from the player by colour alone: the player must have
// no red in it and every enemy plenty.
TEST(CommittedBitmaps, EnemiesAreRedAndThePlayerIsNot) {
    for (const Expected& e : kPictures) {
        if (e.background != kSky) continue;
        SCOPED_TRACE(e.file);
        const Bitmap bmp(e.file);
        ASSERT_EQ(bmp.width(), e.width);
        int drawn = 0, red = 0;
        for (int y = 0; y < e.height; ++y) {
            for (int x = 0; x < e.width; ++x) {
                const Colour c = bmp.pixel(x, y);
                drawn += c != kSky;
                red += c.r > c.g + 60 && c.r > c.b + 60;
            }
        }
        if (e.red)
            EXPECT_GT(red, drawn / 3);
        else
            EXPECT_EQ(red, 0);
    }
}

}  // namespace
