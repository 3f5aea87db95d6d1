#pragma once

#include <cstdint>
#include <optional>

#include "layout/page_fit.h"

namespace cirrovane::web {

// The page's frame, made before anything goes into it: the game's place,
// its menu bar and its client area.
void prepare_page();

// The browser's window as it is now.
Viewport current_viewport();

// Tells the game when the window changes size or density, and when the page
// is hidden or shown.
void watch_window();

// Fetches the pictures and the font; the game's cirrovane_ready is called once
// they are all here.
void fetch_pictures_and_font();

// Marks the moment the battle area was first drawn, for the benchmark.
void mark_first_battle_paint();

// A seed asked for in the page's address (?seed=N), to replay a game.
std::optional<std::uint64_t> seed_asked_for();

}  // namespace cirrovane::web
