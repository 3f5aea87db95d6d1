#include "look/app_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTranslator>
#include <cmath>

namespace cirrovane::desktop {

namespace {

// The default font's size, in pixels at 1×: 9 pt at 96 dpi, the size the
// layout was drawn for.
constexpr int kDefaultPixels = 12;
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
    font.setPixelSize(kDefaultPixels * g_zoom);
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
    font.setPixelSize(kDefaultPixels * zoom);
    QApplication::setFont(font);
}

QFont font_for(const TextStyle& style, int zoom) {
    const QFont base = QApplication::font();
    QFont q;
    if (style.face == Face::Gothic)
        q.setFamilies({kJapaneseFont});
    else
        q.setFamilies(base.families());
    // Rounded at 1×, then multiplied, so that every zoom is the same text
    // exactly that many times as large.
    if (style.points > 0)
        q.setPixelSize(static_cast<int>(std::lround(style.points * 96 / 72)) * zoom);
    else
        q.setPixelSize(kDefaultPixels * zoom);
    q.setBold(style.bold);
    q.setItalic(style.italic);
    return q;
}

QColor colour_of(Tint tint) {
    switch (tint) {
        case Tint::Red:
            return QColor(255, 0, 0);
        case Tint::Blue:
            return QColor(0, 0, 255);
        case Tint::Black:
            break;
    }
    return QColor(0, 0, 0);
}

QString caption_text(const std::string& caption) {
    static const QRegularExpression breaks("\r\n|\r");
    return QString::fromStdString(caption).replace(breaks, "\n");
}

}  // namespace cirrovane::desktop
