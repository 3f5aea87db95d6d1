#include "look/zoom_setting.h"

#include <QScreen>
#include <QWidget>

#include "look/first_zoom.h"

namespace cirrovane::desktop {

int starting_zoom(const QWidget& window, std::optional<int> remembered) {
    if (remembered) return *remembered;
    const QScreen* screen = window.screen();
    if (screen == nullptr) return 1;
    const QSize available = screen->availableGeometry().size();
    const QSize size = window.sizeHint();
    return first_zoom(available.width(), available.height(), size.width(), size.height());
}

}  // namespace cirrovane::desktop
