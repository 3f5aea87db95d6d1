#pragma once

#include <string>

namespace cirrovane::desktop {

// The X display the game is about to open, reached by the program itself
// before Qt reaches it: Qt ends the program with an abort and a core dump
// when it cannot connect, where a player should read one line and status 1.
//
// Checking first is not enough on its own, since the display may go away
// between the check and Qt's connection. So, until qt_connected():
//   - the check's connection is kept open: an X server started without
//     -noreset, as a fresh Xvfb is, resets when its last client leaves, and
//     the check leaving would have it refuse Qt in the middle of its reset;
//   - Qt's messages are held back, and should Qt give up (its xcb platform
//     ends in qFatal when it cannot connect) while the display can no longer
//     be reached, the program ends with the same one line as a failed check
//     and status 1. Asking the display again, rather than reading Qt's words,
//     keeps this right whatever Qt's message says. Any other fatal message,
//     and the messages held back, are passed on as Qt would have said them.
// Only one may exist at a time.
class DisplayCheck {
  public:
    // Checks at once, if Qt is to open an X display at all: not where its
    // platform is named as another (QT_QPA_PLATFORM=offscreen), nor in a
    // Wayland session, where Qt opens its own.
    DisplayCheck();
    ~DisplayCheck();  // as qt_connected(), if it was not called
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Why the display cannot be reached, as one line for stderr ("cannot open
    // display :1"); empty when it can, or when Qt is to open none.
    const std::string& problem() const { return problem_; }

    // Once Qt's application exists, and so its own connection: lets go of the
    // check's connection and passes on the messages held back.
    void qt_connected();

  private:
    std::string problem_;
    bool holding_ = false;
};

}  // namespace cirrovane::desktop
