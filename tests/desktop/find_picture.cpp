// Finds a picture on a screenshot of the game drawn at a whole scale, pixel for
// pixel: each pixel of the picture must show as a SCALE x SCALE block of
// exactly its colour, as nearest-neighbour scaling draws it.
//
// Usage: find_picture SCREENSHOT PICTURE SCALE
//
// Prints one line, "X Y W H PX PY WRONG": the box around the sky-coloured
// pixels, which is the battle area; where in it the scaled picture matches
// best; and how many screen pixels differ from it there, 0 when the picture is
// there exactly. Exits with 0 when it is, 1 when it is not, and 2 when an image
// cannot be read.
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

constexpr QRgb kSky = 0xffe0f0ff;  // 224, 240, 255

struct Pixel {
    int x, y;
    QRgb colour;
};

QImage load(const char* file) {
    const QImage image(QString::fromLocal8Bit(file));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: find_picture SCREENSHOT PICTURE SCALE\n");
        return 2;
    }
    const QImage screen = load(argv[1]);
    const QImage picture = load(argv[2]);
    const int scale = std::atoi(argv[3]);
    if (screen.isNull() || picture.isNull() || scale < 1) {
        std::fprintf(stderr, "find_picture: cannot read %s or %s, or bad scale %s\n", argv[1],
                     argv[2], argv[3]);
        return 2;
    }
    const auto at = [&screen](int x, int y) {
        return reinterpret_cast<const QRgb*>(screen.constScanLine(y))[x];
    };

    int x0 = screen.width(), y0 = screen.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (at(x, y) != kSky) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) {
        std::printf("0 0 0 0 -1 -1 -1\n");
        return 1;
    }

    // The screen pixels the scaled picture covers, the airship's own before
    // the sky around it, so that most places are ruled out at the first few.
    std::vector<Pixel> pixels;
    std::size_t own = 0;  // the airship's own pixels come first
    for (const bool sky : {false, true}) {
        if (sky) own = pixels.size();
        for (int y = 0; y < picture.height() * scale; ++y) {
            for (int x = 0; x < picture.width() * scale; ++x) {
                const QRgb colour = picture.pixel(x / scale, y / scale) | 0xff000000;
                if ((colour == kSky) == sky) pixels.push_back({x, y, colour});
            }
        }
    }

    const int w = picture.width() * scale, h = picture.height() * scale;
    long best = std::numeric_limits<long>::max();
    int best_x = -1, best_y = -1;
    for (int y = y0; y + h - 1 <= y1 && best > 0; ++y) {
        for (int x = x0; x + w - 1 <= x1 && best > 0; ++x) {
            long wrong = 0;
            bool any_of_its_own = false;
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                const Pixel& p = pixels[i];
                if (at(x + p.x, y + p.y) == p.colour)
                    any_of_its_own |= i < own;
                else if (++wrong >= best)
                    break;
            }
            // A place that shows none of the airship is no match at all, however
            // much sky it has in the right places.
            if (any_of_its_own && wrong < best) {
                best = wrong;
                best_x = x;
                best_y = y;
            }
        }
    }
    std::printf("%d %d %d %d %d %d %ld\n", x0, y0, x1 - x0 + 1, y1 - y0 + 1, best_x, best_y,
                best_x < 0 ? -1L : best);
    return best == 0 ? 0 : 1;
}
