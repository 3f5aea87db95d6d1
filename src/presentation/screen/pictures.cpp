#include "screen/screen_model.h"

namespace cirrovane {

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
    return Picture::Enemy;
}

const char* picture_file(Picture picture) {
    switch (picture) {
        case Picture::Cutter:
            return "ship2.bmp";
        case Picture::Skiff:
            return "ship3.bmp";
        case Picture::Frigate:
            return "ship4.bmp";
        case Picture::Cruiser:
            return "ship5.bmp";
        case Picture::Dreadnought:
            return "ship6.bmp";
        default:
            return nullptr;
    }
}

}  // namespace cirrovane
