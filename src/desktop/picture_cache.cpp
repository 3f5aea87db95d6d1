#include "platform/picture_cache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "runtime/controls.h"
#include "runtime/services.h"

namespace cirrovane::platform {

namespace {

constexpr const char* kResourceFolder = ":/pictures/";

struct BuiltIn {
    const char* key;
    const char* file;
    int size;
    QColor body;
    Rgb background;
};

const BuiltIn kBuiltIns[] = {
    {picture::kPlayer, "player.bmp", 16, QColor(96, 128, 176), kSkyColour},
    {picture::kEnemy, "enemy.bmp", 16, QColor(192, 48, 48), kSkyColour},
    {picture::kGhost, "ghost.bmp", 16, QColor(160, 176, 208), kSkyColour},
    {picture::kBomb, "bomb.bmp", 16, QColor(255, 160, 32), Rgb{224, 255, 240}},
    {picture::kShell, "shell.bmp", 7, QColor(0, 0, 0), Rgb{224, 255, 240}},
};

const BuiltIn* find_built_in(const std::string& key) {
    for (const BuiltIn& b : kBuiltIns) {
        if (key == b.key) return &b;
    }
    return nullptr;
}

// The pictures have no transparency: whatever their file holds is painted.
QImage opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Drawn only when the game was built without its pictures, so that it still
// shows something recognisable in each place.
QImage stand_in(const BuiltIn& b) {
    QImage image(b.size, b.size, QImage::Format_RGB32);
    image.fill(QColor(b.background.r, b.background.g, b.background.b));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(b.body);
    p.drawEllipse(QRect(0, b.size / 4, b.size, b.size / 2));
    return image;
}

}  // namespace

bool PictureCache::load_into(const QString& path, const std::string& key) {
    QImage image;
    // Only a plain file is read: a folder or a pipe of that name is no picture.
    if (QFileInfo(path).isFile()) image.load(path);
    if (image.isNull()) return false;
    store(key, opaque(image));
    return true;
}

QString PictureCache::data_folder() {
    if (!data_folder_) {
        data_folder_ = QCoreApplication::instance() == nullptr
                           ? QString()
                           : QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" +
                                             CIRROVANE_DATA_FROM_BIN);
    }
    return *data_folder_;
}

std::string PictureCache::load_file(std::string_view file) {
    const std::string name(file);
    const QString qname = QString::fromStdString(name);
    if (load_into(qname, "file:" + name)) return "file:" + name;
    const QString installed = data_folder();
    if (!installed.isEmpty() && load_into(installed + "/" + qname, "data:" + name))
        return "data:" + name;

    if (warned_.insert(name).second) {
        std::fprintf(stderr,
                     "cirrovane: no usable %s in the current folder or in %s; "
                     "using the game's own copy\n",
                     name.c_str(), qPrintable(installed.isEmpty() ? "the data folder" : installed));
    }
    const std::string resource = kResourceFolder + name;
    if (QFileInfo::exists(QString::fromStdString(resource)) && !pixmap(resource).isNull())
        return resource;
    return picture::kEnemy;
}

const QPixmap& PictureCache::pixmap(const std::string& key) {
    if (auto it = pixmaps_.find(key); it != pixmaps_.end()) return it->second;
    return pixmaps_.emplace(key, resolve(key)).first->second;
}

QPixmap PictureCache::resolve(const std::string& key) {
    if (const BuiltIn* b = find_built_in(key)) {
        const QImage image(QString(kResourceFolder) + b->file);
        return QPixmap::fromImage(image.isNull() ? stand_in(*b) : opaque(image));
    }
    if (key.rfind(":/", 0) == 0) {
        const QImage image(QString::fromStdString(key));
        if (!image.isNull()) return QPixmap::fromImage(opaque(image));
    }
    return pixmap(picture::kEnemy);
}

void PictureCache::store(const std::string& key, const QImage& image) {
    auto it = pixmaps_.find(key);
    if (it == pixmaps_.end()) {
        pixmaps_.emplace(key, QPixmap::fromImage(image));
        return;
    }
    // The file may have been replaced since the last stage.
    if (it->second.toImage() != image) {
        it->second = QPixmap::fromImage(image);
        ++generation_;
    }
}

}  // namespace cirrovane::platform
