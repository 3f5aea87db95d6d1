#include "files/picture_store.h"

#include <QImage>
#include <QPainter>
#include <cstdio>

#include "files/picture_file.h"
#include "files/program_folder.h"
#include "look/app_setup.h"

namespace cirrovane::desktop {

namespace {

constexpr const char* kResourceFolder = ":/pictures/";

// What stands in for each of the game's own pictures when the game was built
// without them, so that it still shows something recognisable in each place.
struct StandIn {
    int size;
    QColor body, background;
};

const QColor kSky = qt_colour(kSkyColour);
const QColor kMint(224, 255, 240);

StandIn stand_in_for(Picture picture) {
    switch (picture) {
        case Picture::Player:
            return {16, QColor(96, 128, 176), kSky};
        case Picture::Ghost:
            return {16, QColor(160, 176, 208), kSky};
        case Picture::Blast:
            return {16, QColor(255, 160, 32), kMint};
        case Picture::Shell:
            return {7, QColor(0, 0, 0), kMint};
        default:
            return {16, QColor(192, 48, 48), kSky};
    }
}

// The pictures have no transparency: whatever their file holds is painted.
QImage opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

QImage stand_in(const StandIn& b) {
    QImage image(b.size, b.size, QImage::Format_RGB32);
    image.fill(b.background);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(b.body);
    p.drawEllipse(QRect(0, b.size / 4, b.size, b.size / 2));
    return image;
}

// An enemy type's own picture is the game's copy of its file; the rest have
// their own resources.
QImage load_built_in(Picture picture) {
    const QImage image(QString(kResourceFolder) + picture_file(picture));
    return image.isNull() ? stand_in(stand_in_for(picture)) : opaque(image);
}

}  // namespace

const QPixmap& PictureStore::pixmap(Picture picture) {
    std::optional<QPixmap>& slot = pixmaps_[index_of(picture)];
    if (!slot) {
        if (player_may_replace(picture))
            reload(picture);
        else
            slot = QPixmap::fromImage(load_built_in(picture));
    }
    return *slot;
}

std::string PictureStore::load(Picture picture, const std::string& path) {
    const PictureFile file = read_picture_file(path);
    if (file.image.isNull()) return file.problem;
    store(picture, opaque(file.image));
    return {};
}

PictureStore::Source PictureStore::reload(Picture picture) {
    if (!player_may_replace(picture)) {
        pixmap(picture);
        return Source::BuiltIn;
    }
    const char* file = picture_file(picture);
    std::string why = load(picture, file);
    if (why.empty()) return Source::CurrentFolder;
    why = "current folder: " + why;
    const std::string& installed = data_folder();
    if (!installed.empty()) {
        const std::string problem = load(picture, installed + "/" + file);
        if (problem.empty()) return Source::DataFolder;
        why += "; " + installed + ": " + problem;
    }

    // The folder's bytes are printed as they are, so that a terminal in the
    // same encoding shows them right.
    bool& warned = warned_[index_of(picture)];
    if (!warned) {
        std::fprintf(stderr, "cirrovane: no usable %s (%s); using the game's own copy\n", file,
                     why.c_str());
        warned = true;
    }
    const QImage own(QString(kResourceFolder) + file);
    store(picture, own.isNull() ? stand_in(stand_in_for(picture)) : opaque(own));
    return Source::BuiltIn;
}

void PictureStore::store(Picture picture, const QImage& image) {
    std::optional<QPixmap>& slot = pixmaps_[index_of(picture)];
    if (!slot) {
        slot = QPixmap::fromImage(image);
        return;
    }
    // The file may have been replaced since the last stage.
    if (slot->toImage() != image) {
        *slot = QPixmap::fromImage(image);
        ++generation_;
    }
}

const std::string& PictureStore::data_folder() {
    if (!data_folder_) data_folder_ = installed_data_folder();
    return *data_folder_;
}

}  // namespace cirrovane::desktop
