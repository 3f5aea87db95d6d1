#include "window/message_dialog.h"

#include "screen/look.h"

namespace cirrovane::web {

namespace {

// The buttons' words, as the desktop's boxes say them in Japanese.
constexpr const char* kYes = "はい";
constexpr const char* kNo = "いいえ";
constexpr const char* kOk = "OK";

// The icon's symbol in the page, by name.
const char* icon_name(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Warning:
            return "warning";
        case MessageIcon::Question:
            return "question";
        case MessageIcon::Error:
            return "error";
        case MessageIcon::None:
            break;
    }
    return "";
}

}  // namespace

// The dialog's side, in message_dialog.js.
extern "C" {
void make_dialog(const char* yes, const char* no, const char* ok);
void open_dialog(const char* title, const char* text, const char* icon, int question);
int close_dialog();
}

MessageDialog::MessageDialog() { make_dialog(kYes, kNo, kOk); }

std::optional<Widget> MessageDialog::show(const std::optional<MessageBox>& box) {
    if (box == shown_) return std::nullopt;
    shown_ = box;
    if (!box) {
        const int had_keys = close_dialog();
        if (had_keys < 0 || static_cast<std::size_t>(had_keys) >= kWidgets) return std::nullopt;
        return static_cast<Widget>(had_keys);
    }
    open_dialog(text_lines(box->title).c_str(), text_lines(box->text).c_str(), icon_name(box->icon),
                box->question);
    return std::nullopt;
}

}  // namespace cirrovane::web
