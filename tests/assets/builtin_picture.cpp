/*
 * Loads the named bitmap from the Qt resources; a missing one gives a null image.
 */
#include "builtin_picture.h"

#include <QString>

namespace cirrovane::testing {

QImage builtin_picture(const char* name) {
    return QImage(QStringLiteral(":/pictures/%1.bmp").arg(QLatin1String(name)));
}

}  // namespace cirrovane::testing
