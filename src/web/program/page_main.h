#pragma once

#include "game/web_game.h"

namespace cirrovane::web {

// Builds the page and starts its one game, for the whole life of the page.
// From then on the browser's events drive it, through the functions the
// page's script calls.
WebGame& start_page();

}  // namespace cirrovane::web
