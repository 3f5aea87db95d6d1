#include "files/picture_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cstdio>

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

const QColor kSky(224, 240, 255);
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

// A picture file, if it is a plain file that holds a picture. A folder or a
// pipe of that name is no picture.
std::optional<QImage> read_picture(const QString& path) {
    QImage image;
    if (QFileInfo(path).isFile()) image.load(path);
    if (image.isNull()) return std::nullopt;
    return opaque(image);
}

}  // namespace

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

PictureStore::Source PictureStore::reload(Picture picture) {
    const char* file = picture_file(picture);
    if (file == nullptr) {
        pixmap(picture);
        return Source::BuiltIn;
    }
    const QString name = QString::fromLatin1(file);
    if (const auto image = read_picture(name)) {
        store(picture, *image);
        return Source::CurrentFolder;
    }
    const QString installed = data_folder();
    if (!installed.isEmpty()) {
        if (const auto image = read_picture(installed + "/" + name)) {
            store(picture, *image);
            return Source::DataFolder;
        }
    }
    bool& warned = warned_[index_of(picture)];
    if (!warned) {
        std::fprintf(stderr,
                     "cirrovane: no usable %s in the current folder or in %s; "
                     "using the game's own copy\n",
                     file, qPrintable(installed.isEmpty() ? "the data folder" : installed));
        warned = true;
    }
    const std::optional<QImage> own = read_picture(kResourceFolder + name);
    store(picture, own ? *own : load_built_in(Picture::Enemy));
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

QString PictureStore::data_folder() {
    if (!data_folder_) {
        data_folder_ = QCoreApplication::instance() == nullptr
                           ? QString()
                           : QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" +
                                             CIRROVANE_DATA_FROM_BIN);
    }
    return *data_folder_;
}

}  // namespace cirrovane::desktop
