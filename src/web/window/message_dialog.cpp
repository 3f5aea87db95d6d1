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
void close_dialog();
}

MessageDialog::MessageDialog() { make_dialog(kYes, kNo, kOk); }

void MessageDialog::show(const std::optional<MessageBox>& box) {
    if (box == shown_) return;
    shown_ = box;
    if (!box) {
        close_dialog();
        return;
    }
    open_dialog(text_lines(box->title).c_str(), text_lines(box->text).c_str(), icon_name(box->icon),
                box->question);
}

}  // namespace cirrovane::web
