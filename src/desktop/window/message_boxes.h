#pragma once

#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <optional>

#include "screen/message_box.h"

class QWidget;

namespace cirrovane::desktop {

// Shows the game's box over the window: window-modal, opened without an event
// loop of its own. The answer goes back as the player gives it; closing the
// box or pressing Escape is the cautious answer.
class MessageBoxes {
  public:
    MessageBoxes(QWidget* window, std::function<void(bool yes)> answer);

    // Opens a box for `box` when none is up, or takes down the one that is
    // when the game has none.
    void show(const std::optional<MessageBox>& box);
    // The box on the screen, if any.
    QMessageBox* box_up() const { return up_; }

  private:
    void open(const MessageBox& box);

    QWidget* window_;
    std::function<void(bool yes)> answer_;
    QPointer<QMessageBox> up_;
};

}  // namespace cirrovane::desktop
