#include "window/message_dialog.h"

namespace cirrovane::web {

namespace {

// The buttons' words, as the desktop's boxes say them in Japanese.
constexpr const char* kYes = "はい";
constexpr const char* kNo = "いいえ";
constexpr const char* kOk = "OK";

}  // namespace

// The dialog's side, in message_dialog.js.
extern "C" {
void make_dialog(const char* yes, const char* no, const char* ok);
void open_dialog(const char* title, const char* text, int icon, int question);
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
    open_dialog(box->title.c_str(), box->text.c_str(), static_cast<int>(box->icon), box->question);
}

}  // namespace cirrovane::web
