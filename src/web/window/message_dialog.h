#pragma once

#include <optional>

#include "screen/message_box.h"

namespace cirrovane::web {

// The game's questions and messages as a dialog in the page, modal as the
// desktop's boxes are: the same title, text, icon and buttons, the focus on
// はい (or OK), Escape the cautious answer. An answer goes to the game, which
// takes the box down.
class MessageDialog {
  public:
    MessageDialog();

    // Puts up the box the screen has, takes it down, or changes it for the
    // next one.
    void show(const std::optional<MessageBox>& box);
    bool up() const { return shown_.has_value(); }

  private:
    std::optional<MessageBox> shown_;
};

}  // namespace cirrovane::web
