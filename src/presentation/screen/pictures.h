#pragma once

#include <cstddef>
#include <cstdint>

#include "state/game_state.h"

namespace cirrovane {

// The pictures of the battle area. The enemy types' pictures are read from
// files a player may replace; the rest are the game's own.
enum class Picture : std::uint8_t {
    Player,
    Enemy,
    Ghost,
    Blast,
    Shell,
    Cutter,
    Skiff,
    Frigate,
    Cruiser,
    Dreadnought,
};
inline constexpr std::size_t kPictures = 10;

Picture picture_of(Hull hull);

// The file each picture is kept in, the same name in the game's own pictures,
// the desktop's folders and the page's site: "player.bmp", "ship2.bmp" …
const char* picture_file(Picture picture);
// Whether the picture is an enemy type's, which a player may replace with a
// file of their own.
bool player_may_replace(Picture picture);

}  // namespace cirrovane
