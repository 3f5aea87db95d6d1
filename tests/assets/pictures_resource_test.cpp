// Loads every built-in picture through the resource names the Qt layer uses,
// with nothing registered by hand: linking cirrovane_pictures must be enough.
// Nothing in this program may call register_builtin_pictures(): that would
// pull the resource into the link and hide one that fails to register itself.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "builtin_picture.h"

namespace cirrovane::testing {
namespace {

struct Expected {
    const char* name;
    int width, height;
    QColor background;
};

TEST(PictureResources, RegisterThemselvesAndLoadAsOpaqueIndexedImages) {
    const QColor sky(224, 240, 255), mint(224, 255, 240);
    const Expected pictures[] = {
        {"player", 16, 16, sky}, {"enemy", 16, 16, sky}, {"ghost", 16, 16, sky},
        {"bomb", 16, 16, mint},  {"shell", 7, 7, mint},  {"ship2", 16, 16, sky},
        {"ship3", 16, 12, sky},  {"ship4", 24, 16, sky}, {"ship5", 32, 24, sky},
        {"ship6", 48, 32, sky},
    };
    for (const Expected& e : pictures) {
        SCOPED_TRACE(e.name);
        const QImage image = builtin_picture(e.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), e.width);
        EXPECT_EQ(image.height(), e.height);
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_FALSE(image.hasAlphaChannel());
        EXPECT_EQ(image.pixelColor(0, 0), e.background);
    }
}

}  // namespace
}  // namespace cirrovane::testing
