#pragma once

#include <cstddef>

#include "screen/screen_model.h"

namespace cirrovane::web {

// Every picture of the battle area, as the site serves it: the game's own
// bitmaps, the same files the desktop builds in.
inline constexpr std::size_t kPictures = 10;
const char* picture_path(Picture picture);  // "pictures/player.bmp" …

}  // namespace cirrovane::web
