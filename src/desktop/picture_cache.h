#pragma once

#include <QPixmap>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace cirrovane::platform {

// The pictures the window shows, by the keys stored in Image::picture: the
// built-in keys of services.h, "file:<name>" for a picture read from the
// current directory, "data:<name>" for one from the installed data folder, and
// ":/pictures/<name>" for the game's own copy of a file.
class PictureCache {
  public:
    // Reads a picture file from the current directory. A file there that is
    // missing, unreadable, broken or larger than the battle area is looked for
    // in the installed data folder, then falls back to the embedded copy of the
    // same name (saying so once on stderr, with the reasons), and that to the
    // built-in enemy picture.
    std::string load_file(std::string_view file);

    // Where an installed game keeps its pictures, as a byte path; by default
    // the data folder beside the program's own bin folder.
    void set_data_folder(std::string folder) { data_folder_ = std::move(folder); }

    // The picture for a key; an unknown key shows the enemy picture.
    const QPixmap& pixmap(const std::string& key);

    // Goes up whenever a key already shown gets a different picture, so that
    // the battle area knows to repaint although no key changed.
    unsigned generation() const { return generation_; }

  private:
    QPixmap resolve(const std::string& key);
    void store(const std::string& key, const QImage& image);

    // Empty when the picture was stored, else why it was not.
    std::string load_into(const std::string& path, const std::string& key);
    const std::string& data_folder();

    std::unordered_map<std::string, QPixmap> pixmaps_;
    std::optional<std::string> data_folder_;
    std::set<std::string> warned_;
    unsigned generation_ = 0;
};

}  // namespace cirrovane::platform
