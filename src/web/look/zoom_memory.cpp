#include "look/zoom_memory.h"

#include <cstddef>
#include <string>

#include "host/browser_storage.h"
#include "layout/zoom_policy.h"

namespace cirrovane::web {

namespace {

constexpr const char* kZoomKey = "cirrovane/zoom";
// A factor is a digit or two; a longer value is not read into the game.
constexpr std::size_t kMostZoomBytes = 16;

}  // namespace

// Anything but a factor of the menu is no choice at all.
std::optional<int> remembered_zoom() {
    const StoredBytes stored = read_stored(kZoomKey, kMostZoomBytes);
    if (stored.result != StorageRead::Found) return std::nullopt;
    return zoom_from_text(stored.bytes);
}

// A browser that keeps nothing forgets the choice; the page still shows it.
void remember_zoom(int zoom) { store(kZoomKey, std::to_string(zoom)); }

}  // namespace cirrovane::web
