#include "look/font_check.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>

#include "look/app_setup.h"

namespace cirrovane::desktop {

namespace {

constexpr const char* kJapaneseFontPackage = "fonts-ipafont-gothic";

// Asked of fontconfig, where Qt finds its fonts, which knows a family by every
// name its font gives it. Qt lists each family by one name alone, in LANG's
// language where the font has one: under ja_JP this font is "IPA Pゴシック"
// to Qt, and QFontDatabase::hasFamily("IPAPGothic") says no although the font
// is there and Qt draws with it.
bool installed(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* names = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = nullptr;
    if (pattern != nullptr && names != nullptr &&
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family)))
        fonts = FcFontList(nullptr, pattern, names);
    const bool found = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    if (names != nullptr) FcObjectSetDestroy(names);
    if (pattern != nullptr) FcPatternDestroy(pattern);
    return found;
}

}  // namespace

void say_if_japanese_font_missing() {
    if (installed(kJapaneseFont)) return;
    std::fprintf(stderr,
                 "cirrovane: the Japanese font %s is not installed (Debian package %s); captions "
                 "may show as boxes\n",
                 kJapaneseFont, kJapaneseFontPackage);
}

}  // namespace cirrovane::desktop
