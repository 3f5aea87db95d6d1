#pragma once

#include <optional>

#include "layout/window_layout.h"
#include "screen/message_box.h"

namespace cirrovane::web {

// The game's questions and messages as a dialog in the page, modal as the
// desktop's boxes are: the same title, text, icon and buttons, the focus on
// はい (or OK), and the same keys: Enter the focused button, Y and N in a
// question, Escape the cautious answer. An answer goes to the game, which
// takes the box down, and the keys go back to where they were before it.
class MessageDialog {
  public:
    MessageDialog();

    // Puts up the box the screen has, takes it down, or changes it for the
    // next one. Returns the control that had the keys before a box taken
    // down, where that control is hidden now and cannot have them back.
    std::optional<Widget> show(const std::optional<MessageBox>& box);
    bool up() const { return shown_.has_value(); }

  private:
    std::optional<MessageBox> shown_;
};

}  // namespace cirrovane::web
