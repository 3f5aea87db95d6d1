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

}  // namespace cirrovane
