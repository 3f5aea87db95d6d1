/*
 * Maps picture keys to pixmaps and caches each one on first use. load_file tries the current
 * folder, then the installed data folder, then the embedded copy, and answers with the key it
 * stored. pixmap resolves any key it has not seen, turning unknown keys into the enemy picture.
 * store bumps the generation only when a key that is already cached gets a different image.
 */
#include "platform/picture_cache.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "runtime/controls.h"
#include "runtime/services.h"

namespace cirrovane::platform {

namespace {

// A Qt resource path: keys that begin with ":/" are read through Qt's resource system, not from
// disk.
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

// A linear search, which is enough for this few entries; nullptr means the key is not built in.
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
    // An ellipse across the full width and the middle half of the height: for 16 this is the rect
    // (0, 4, 16, 8), and for 7 it is (0, 1, 7, 3).
    p.drawEllipse(QRect(0, b.size / 4, b.size, b.size / 2));
    return image;
}

}  // namespace

std::string PictureCache::load_into(const std::string& path, const std::string& key) {
    const PictureFile picture = read_picture_file(path);
    // The reader's reason is returned untouched, so that load_file can join the reasons for each
    // folder.
    if (picture.image.isNull()) return picture.problem;
    store(key, opaque(picture.image));
    return {};
}

const std::string& PictureCache::data_folder() {
    // Looked up only on first need, unless set_data_folder already gave a folder.
    if (!data_folder_) data_folder_ = installed_data_folder();
    return *data_folder_;
}

std::string PictureCache::load_file(std::string_view file) {
    const std::string name(file);
    std::string why = load_into(name, "file:" + name);
    if (why.empty()) return "file:" + name;
    why = "current folder: " + why;
    const std::string& installed = data_folder();
    // An empty folder means there is no installed copy to try, so its reason is left out.
    if (!installed.empty()) {
        const std::string problem = load_into(installed + "/" + name, "data:" + name);
        if (problem.empty()) return "data:" + name;
        why += "; " + installed + ": " + problem;
    }

    // The folder's bytes are printed as they are, so that a terminal in the
    // same encoding shows them right.
    if (warned_.insert(name).second) {
        std::fprintf(stderr, "cirrovane: no usable %s (%s); using the game's own copy\n",
                     name.c_str(), why.c_str());
    }
    const std::string resource = kResourceFolder + name;
    // pixmap caches the resource under this key, so a later pixmap call for it costs no new read.
    if (QFileInfo::exists(QString::fromStdString(resource)) && !pixmap(resource).isNull())
        return resource;
    return picture::kEnemy;
}

const QPixmap& PictureCache::pixmap(const std::string& key) {
    if (auto it = pixmaps_.find(key); it != pixmaps_.end()) return it->second;
    // resolve may add the enemy entry first; references into an unordered_map stay valid when it
    // grows, so the one returned here is not left dangling.
    return pixmaps_.emplace(key, resolve(key)).first->second;
}

QPixmap PictureCache::resolve(const std::string& key) {
    if (const BuiltIn* b = find_built_in(key)) {
        const QImage image(QString(kResourceFolder) + b->file);
        return QPixmap::fromImage(image.isNull() ? stand_in(*b) : opaque(image));
    }
    // Only resource paths are read here; file: and data: keys exist only once store has put them
    // in the cache.
    if (key.rfind(":/", 0) == 0) {
        const QImage image(QString::fromStdString(key));
        if (!image.isNull()) return QPixmap::fromImage(opaque(image));
    }
    // Always ends, because the enemy key is built in and never reaches this line.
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
