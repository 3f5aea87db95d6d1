#include "look/zoom_setting.h"

#include <QSettings>

#include "layout/window_layout.h"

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

}  // namespace cirrovane::desktop
