#pragma once

#include <QPixmap>
#include <string>
#include <string_view>
#include <unordered_map>

namespace cirrovane::platform {

// The pictures the window shows, by the keys stored in Image::picture: the
// built-in keys of services.h, "file:<name>" for a picture read from the
// current directory, and ":/pictures/<name>" for the game's own copy of a file.
class PictureCache {
  public:
    // Reads a picture file from the current directory. A missing, unreadable or
    // empty file falls back to the embedded copy of the same name, and that to
    // the built-in enemy picture.
    std::string load_file(std::string_view file);

    // The picture for a key; an unknown key shows the enemy picture.
    const QPixmap& pixmap(const std::string& key);

    // Goes up whenever a key already shown gets a different picture, so that
    // the battle area knows to repaint although no key changed.
    unsigned generation() const { return generation_; }

  private:
    QPixmap resolve(const std::string& key);
    void store(const std::string& key, const QImage& image);

    std::unordered_map<std::string, QPixmap> pixmaps_;
    unsigned generation_ = 0;
};

}  // namespace cirrovane::platform
