#pragma once

#include <QPixmap>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "screen/pictures.h"

namespace cirrovane::desktop {

// The pictures of the battle area. The game's own come from its built-in
// resources. The enemy types' are read from files a player may replace: from
// the current folder, else the installed data folder, else the game's own
// copy of the same name, which is said once on stderr with the reasons. A
// file that is missing, unreadable, broken or larger than the battle area is
// passed over.
class PictureStore {
  public:
    enum class Source { CurrentFolder, DataFolder, BuiltIn };

    // The picture; an enemy type's is read the first time it is asked for.
    const QPixmap& pixmap(Picture picture);

    // Reads an enemy type's picture file again, as each new fleet does, and
    // says where it came from. The game's own pictures are always BuiltIn.
    Source reload(Picture picture);

    // Goes up whenever a picture already shown is replaced by a different one,
    // so that the battle area knows to repaint.
    unsigned generation() const { return generation_; }

    // Where an installed game keeps its pictures, as a byte path; by default
    // the data folder beside the program's own bin folder.
    void set_data_folder(std::string folder) { data_folder_ = std::move(folder); }

  private:
    void store(Picture picture, const QImage& image);
    // Empty when the picture was stored, else why it was not.
    std::string load(Picture picture, const std::string& path);
    const std::string& data_folder();

    std::array<std::optional<QPixmap>, kPictures> pixmaps_;
    std::array<bool, kPictures> warned_{};
    std::optional<std::string> data_folder_;
    unsigned generation_ = 0;
};

}  // namespace cirrovane::desktop
