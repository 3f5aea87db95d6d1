#include "look/zoom_setting.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "layout/window_layout.h"
#include "look/first_zoom.h"

namespace cirrovane::desktop {

namespace {

constexpr const char* kZoomKey = "window/zoom";

// Named outright rather than from the application, so that every program of
// the game, and its tests, reads the one file.
QSettings settings() { return QSettings("cirrovane", "cirrovane"); }

}  // namespace

std::optional<int> remembered_zoom() {
    bool number = false;
    const int zoom = settings().value(kZoomKey).toInt(&number);
    if (!number || zoom < 1 || zoom > kMostZoom) return std::nullopt;
    return zoom;
}

void remember_zoom(int zoom) { settings().setValue(kZoomKey, zoom); }

int starting_zoom(const QWidget& window) {
    if (const std::optional<int> zoom = remembered_zoom()) return *zoom;
    const QScreen* screen = window.screen();
    if (screen == nullptr) return 1;
    const QSize available = screen->availableGeometry().size();
    const QSize size = window.sizeHint();
    return first_zoom(available.width(), available.height(), size.width(), size.height());
}

}  // namespace cirrovane::desktop
