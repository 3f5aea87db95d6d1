#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cirrovane {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Warning, Question, Error };

// The values follow the classic message-box codes, where Yes is 6.
enum class MsgResult { Ok = 1, Yes = 6, No = 7 };

// ForeignLink: the file is a symbolic link that another user owns, which the
// game does not follow. Unconfirmed: a write replaced the file, but the system
// could not confirm that it is safely on the disk.
enum class FileError {
    None,
    NotFound,
    NotAFile,
    Unreadable,
    TooLarge,
    WriteFailed,
    ForeignLink,
    Unconfirmed,
};

struct ReadResult {
    FileError error = FileError::None;
    std::string text;
    bool ok() const { return error == FileError::None; }
};

// Thrown out of a pause when the window is going away, so that a running
// handler unwinds at once instead of animating a window that no longer exists.
struct WindowClosing {};

// Keys of the built-in pictures; Image::picture holds one of these or a key
// returned by Services::load_picture.
namespace picture {
inline constexpr const char* kPlayer = "builtin:player";
inline constexpr const char* kEnemy = "builtin:enemy";
inline constexpr const char* kGhost = "builtin:ghost";
inline constexpr const char* kBomb = "builtin:bomb";
inline constexpr const char* kShell = "builtin:shell";
}  // namespace picture

// What the rules need from the world outside the game state and the controls.
// The Qt layer implements it for the real window; tests implement it with a
// scripted random sequence, a recording pause and scripted message boxes.
class Services {
  public:
    virtual ~Services() = default;

    virtual void seed_random_from_clock() = 0;
    // A real in [0, 1).
    virtual float random() = 0;

    // Shows every change made to the controls so far, then waits. May throw
    // WindowClosing.
    virtual void pause(int ms) = 0;
    // Paints the controls at once.
    virtual void refresh() = 0;

    virtual MsgResult message_box(std::string_view text, std::string_view title, MsgButtons buttons,
                                  MsgIcon icon = MsgIcon::None) = 0;

    // Loads a picture by a file name relative to the current directory and
    // returns the key to store in Image::picture. Never fails: a picture that
    // cannot be read is replaced by the game's own copy.
    virtual std::string load_picture(std::string_view file) = 0;

    // Whole-file text access in the current directory; names are bytes, taken
    // as they are. Reading stops with TooLarge past max_bytes; writing replaces
    // the file in one step or leaves the old one untouched. Neither follows a
    // symbolic link that another user owns (ForeignLink).
    virtual ReadResult read_text_file(std::string_view name, std::size_t max_bytes) = 0;
    virtual FileError write_text_file(std::string_view name, std::string_view text) = 0;
    // The folder those names are found in, as text for a message (bytes that
    // are not UTF-8 shown as replacement characters); empty when it cannot be
    // told.
    virtual std::string file_folder_name() = 0;

    // Unloads the window; the program ends once the running handler returns.
    virtual void close_window() = 0;
};

}  // namespace cirrovane
