#include "look/app_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace cirrovane::desktop {

namespace {

// The round indicator of a shell option at 1×.
constexpr int kOptionIndicator = 11;

int g_zoom = 1;  // the whole application's, as its default font is

// The shell options are laid out 12 and 13 pixels tall, less than the round
// indicator Fusion draws, so the indicator is made to fit them.
class GameStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
            return kOptionIndicator * g_zoom;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // Fusion draws a menu item's check column four fifths of the item's
    // height wide, but sizes the item for a narrow column of its own: with
    // the larger text of a zoom the column grew past it and cut the caption
    // short. The item is widened by the column Fusion draws.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize item = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuItem) item.rwidth() += item.height() * 4 / 5;
        return item;
    }
};

}  // namespace

void prepare_platform() {
    // On X11, Qt hands each painted frame to the server in shared memory and
    // then waits for a round trip before painting over it again: at every
    // frame of an animation the program wakes twice as often as it needs to.
    // The window is small, so sending its frames over the connection costs
    // less. An explicit setting of the user's wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

void prepare_application(QApplication& app) {
    // One style everywhere, so the controls fit the fixed layout the same way
    // on every desktop.
    QApplication::setStyle(new GameStyle(QStyleFactory::create("Fusion")));

    // The default font keeps its family for Latin text, but Japanese must come
    // from the Japanese font rather than whatever fallback the system picks
    // first, which is often a Chinese face.
    QFont font = QApplication::font();
    font.setFamilies({font.family(), kJapaneseFont});
    font.setPixelSize(kDefaultTextPixels * g_zoom);
    QApplication::setFont(font);

    // Message boxes speak Japanese whatever the system's locale.
    auto* translator = new QTranslator(&app);
    if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

int application_zoom() { return g_zoom; }

void zoom_application(int zoom) {
    if (zoom == g_zoom) return;
    g_zoom = zoom;
    QFont font = QApplication::font();
    font.setPixelSize(kDefaultTextPixels * zoom);
    QApplication::setFont(font);
}

QFont qt_font(const Font& font, int zoom) {
    QFont q;
    if (font.face == Face::Gothic)
        q.setFamilies({kJapaneseFont});
    else
        q.setFamilies(QApplication::font().families());
    q.setPixelSize(font.pixels * zoom);
    q.setBold(font.bold);
    q.setItalic(font.italic);
    return q;
}

}  // namespace cirrovane::desktop
