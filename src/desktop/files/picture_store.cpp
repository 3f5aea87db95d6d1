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

// The resource of each of the game's own pictures, and what stands in for it
// when the game was built without its pictures, so that it still shows
// something recognisable in each place.
struct BuiltIn {
    const char* resource;
    int size;
    QColor body, background;
};

const QColor kSky(kSkyColour);
const QColor kMint(224, 255, 240);

BuiltIn built_in(Picture picture) {
    switch (picture) {
        case Picture::Player:
            return {"player.bmp", 16, QColor(96, 128, 176), kSky};
        case Picture::Ghost:
            return {"ghost.bmp", 16, QColor(160, 176, 208), kSky};
        case Picture::Blast:
            return {"bomb.bmp", 16, QColor(255, 160, 32), kMint};
        case Picture::Shell:
            return {"shell.bmp", 7, QColor(0, 0, 0), kMint};
        default:
            return {"enemy.bmp", 16, QColor(192, 48, 48), kSky};
    }
}

// The pictures have no transparency: whatever their file holds is painted.
QImage opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

QImage stand_in(const BuiltIn& b) {
    QImage image(b.size, b.size, QImage::Format_RGB32);
    image.fill(b.background);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(b.body);
    p.drawEllipse(QRect(0, b.size / 4, b.size, b.size / 2));
    return image;
}

QImage load_built_in(Picture picture) {
    const BuiltIn b = built_in(picture);
    const QImage image(QString(kResourceFolder) + b.resource);
    return image.isNull() ? stand_in(b) : opaque(image);
}

}  // namespace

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

const QPixmap& PictureStore::pixmap(Picture picture) {
    std::optional<QPixmap>& slot = pixmaps_[index_of(picture)];
    if (!slot) {
        if (picture_file(picture) != nullptr)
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
    const char* file = picture_file(picture);
    if (file == nullptr) {
        pixmap(picture);
        return Source::BuiltIn;
    }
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
    store(picture, own.isNull() ? load_built_in(Picture::Enemy) : opaque(own));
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
