#pragma once

#include <QImage>
#include <string>

namespace cirrovane::desktop {

// No ship picture can be larger than the battle area that shows it.
inline constexpr int kMaxPictureWidth = 400;
inline constexpr int kMaxPictureHeight = 200;

struct PictureFile {
    QImage image;         // null when the file gave no usable picture
    std::string problem;  // then why not, in a few words for stderr
};

// Reads a picture from a plain file at a byte path. The size its header
// claims is checked before anything is decoded: a few bytes can claim
// thousands of pixels a side, and decoding them would take hundreds of
// megabytes for a picture that could never be shown.
PictureFile read_picture_file(const std::string& path);

}  // namespace cirrovane::desktop
