#pragma once

#include <QImage>
#include <string>

#include "state/game_state.h"

namespace cirrovane::desktop {

struct PictureFile {
    QImage image;         // null when the file gave no usable picture
    std::string problem;  // then why not, in a few words for stderr
};

// Reads a picture from a plain file at a byte path. No ship picture can be
// larger than the battle area that shows it, and the size its header claims
// is checked before anything is decoded: a few bytes can claim thousands of
// pixels a side, and decoding them would take hundreds of megabytes for a
// picture that could never be shown.
PictureFile read_picture_file(const std::string& path);

}  // namespace cirrovane::desktop
