#pragma once

#include <cstdint>
#include <string>

namespace cirrovane {

enum class MessageIcon : std::uint8_t { None, Warning, Question, Error };

// A box over the window: a question answered はい or いいえ, or a message
// with OK alone. While one is up the game waits for its answer, and any
// other input waits behind it.
struct MessageBox {
    std::string text;  // lines broken by "\r\n"
    std::string title;
    MessageIcon icon = MessageIcon::None;
    bool question = false;

    friend bool operator==(const MessageBox&, const MessageBox&) = default;
};

}  // namespace cirrovane
