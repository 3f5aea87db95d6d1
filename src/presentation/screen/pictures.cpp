/*
 * Maps a hull to the picture drawn for it and a picture to its file name, and tells which pictures
 * a player may replace.
 */
#include "screen/pictures.h"

#include <array>

namespace cirrovane {

namespace {

// Indexed by Picture's value, so the names must follow the enum's order.
constexpr std::array<const char*, kPictures> kFiles{
    "player.bmp", "enemy.bmp", "ghost.bmp", "bomb.bmp",  "shell.bmp",
    "ship2.bmp",  "ship3.bmp", "ship4.bmp", "ship5.bmp", "ship6.bmp",
};

}  // namespace

Picture picture_of(Hull hull) {
    switch (hull) {
        case Hull::Player:
            return Picture::Player;
        case Hull::Cutter:
            return Picture::Cutter;
        case Hull::Skiff:
            return Picture::Skiff;
        case Hull::Frigate:
            return Picture::Frigate;
        case Hull::Cruiser:
            return Picture::Cruiser;
        case Hull::Dreadnought:
            return Picture::Dreadnought;
        case Hull::None:
            break;
    }
    // Hull::None, and any value not named above, falls back to the generic enemy picture.
    return Picture::Enemy;
}

const char* picture_file(Picture picture) { return kFiles[static_cast<std::size_t>(picture)]; }

// Relies on the enum's order: Cutter and every picture after it are the enemy types'.
bool player_may_replace(Picture picture) { return picture >= Picture::Cutter; }

}  // namespace cirrovane
