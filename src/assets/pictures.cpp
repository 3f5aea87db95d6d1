#include "pictures.h"

#include <QtCore/qglobal.h>

// The resource's initialiser has to be named from the global namespace.
static void init_pictures_resource() { Q_INIT_RESOURCE(pictures); }

namespace cirrovane {

void register_builtin_pictures() { init_pictures_resource(); }

}  // namespace cirrovane
