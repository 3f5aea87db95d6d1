/*
 * Maps each battle picture to the bitmap path the site serves. Several names differ from their
 * files: Blast is bomb.bmp, and Cutter through Dreadnought are ship2 through ship6.
 */
#include "look/pictures.h"

namespace cirrovane::web {

const char* picture_path(Picture picture) {
    switch (picture) {
        case Picture::Player:
            return "pictures/player.bmp";
        case Picture::Enemy:
            return "pictures/enemy.bmp";
        case Picture::Ghost:
            return "pictures/ghost.bmp";
        case Picture::Blast:
            return "pictures/bomb.bmp";
        case Picture::Shell:
            return "pictures/shell.bmp";
        case Picture::Cutter:
            return "pictures/ship2.bmp";
        case Picture::Skiff:
            return "pictures/ship3.bmp";
        case Picture::Frigate:
            return "pictures/ship4.bmp";
        case Picture::Cruiser:
            return "pictures/ship5.bmp";
        case Picture::Dreadnought:
            return "pictures/ship6.bmp";
    }
    // A value outside the named pictures gets the enemy bitmap.
    return "pictures/enemy.bmp";
}

}  // namespace cirrovane::web
