#include "look/font_check.h"

#include <QFontDatabase>
#include <cstdio>

#include "look/app_setup.h"

namespace cirrovane::desktop {

namespace {

constexpr const char* kJapaneseFontPackage = "fonts-ipafont-gothic";

}  // namespace

void say_if_japanese_font_missing() {
    if (QFontDatabase::hasFamily(kJapaneseFont)) return;
    std::fprintf(stderr,
                 "cirrovane: the Japanese font %s is not installed (Debian package %s); captions "
                 "may show as boxes\n",
                 kJapaneseFont, kJapaneseFontPackage);
}

}  // namespace cirrovane::desktop
