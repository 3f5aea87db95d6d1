#pragma once

namespace cirrovane::web {

class WebGame;

// What the page's tests and its benchmark read through the functions
// cirrovane_probe_*: the game as the player sees it, the inputs handled, the
// cost of each showing of the screen, the turns' timing, and how many timer
// and animation-frame callbacks have run. Reading them changes nothing.
void watch_probes(WebGame& game);

}  // namespace cirrovane::web
