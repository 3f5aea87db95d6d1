#pragma once

#include <optional>

namespace cirrovane::web {

// The view menu's choice, remembered in the browser's storage for the next
// visit; none until the player chooses, and the page then fits the window.
std::optional<int> remembered_zoom();
void remember_zoom(int zoom);

}  // namespace cirrovane::web
