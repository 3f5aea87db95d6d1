#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cirrovane {

enum class FileProblem {
    None,
    NotFound,
    NotAFile,  // a folder or a pipe of that name
    Unreadable,
    TooLarge,
    WriteFailed,  // the old file, if any, is left as it was
    ForeignLink,  // a link owned by someone else, never followed
    Unconfirmed,  // saved, but the disk did not confirm the folder's change
};

struct SaveFileText {
    FileProblem problem = FileProblem::None;
    std::string bytes;

    friend bool operator==(const SaveFileText&, const SaveFileText&) = default;
};

// A save file is a little over a hundred bytes; anything far bigger is not
// one, and is refused before it is read into memory.
inline constexpr std::size_t kMostSaveBytes = 4096;

// What the game needs from the front end around it: the save file, and
// leaving. Each call returns at once; questions and messages are part of the
// screen, and their answers arrive as input.
class Host {
  public:
    virtual ~Host() = default;
    // The save file's bytes, read up to `most` bytes: past that, TooLarge.
    virtual SaveFileText read_save(std::size_t most) = 0;
    // Replaces the save file whole, or leaves the old one untouched.
    virtual FileProblem write_save(std::string_view bytes) = 0;
    // The folder the save file is kept in, as text for a message; empty when
    // it cannot be told.
    virtual std::string save_folder_name() { return {}; }
    // Whether a save is kept now, for a front end that offers to write it to
    // a file of the player's.
    virtual bool save_kept() { return true; }
    // Whether another copy of the game (another tab of a browser) has saved
    // since this one last loaded or saved: a save now would replace theirs.
    virtual bool saved_elsewhere() { return false; }
    // Writes the kept save to a file of the player's, where the save is not
    // one the player sees; NotFound when none is kept.
    virtual FileProblem export_save() { return FileProblem::None; }
    // The player asked to quit; the program ends once the input is handled.
    virtual void quit() = 0;
};

}  // namespace cirrovane
