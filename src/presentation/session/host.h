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
};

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
    // The player asked to quit; the program ends once the input is handled.
    virtual void quit() = 0;
};

}  // namespace cirrovane
