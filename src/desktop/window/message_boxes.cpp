#include "window/message_boxes.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>
#include <utility>

#include "look/app_setup.h"
#include "look/message_box_zoom.h"
#include "session/player_input.h"

namespace cirrovane::desktop {

namespace {

QMessageBox::Icon box_icon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// A key held down in a box answers it once: Qt's box and buttons would take
// each repeat of Enter, or of a button's own key, for an answer, and answer
// the box that follows too.
class HeldKeys final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat())
            return !acts_when_repeated(KeyUse::AnswerBox);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

MessageBoxes::MessageBoxes(QWidget* window, std::function<void(bool yes)> answer)
    : window_(window), answer_(std::move(answer)) {}

void MessageBoxes::show(const std::optional<MessageBox>& box) {
    if (box && up_ == nullptr) open(*box);
    if (!box && up_ != nullptr) {
        // Taken down by the game, not answered by the player.
        QMessageBox* gone = std::exchange(up_, nullptr);
        gone->disconnect(window_);
        gone->close();
    }
}

void MessageBoxes::open(const MessageBox& box) {
    auto* shown = new QMessageBox(
        box_icon(box.icon), caption_text(box.title), caption_text(box.text),
        box.question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window_);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setWindowModality(Qt::WindowModal);
    if (box.question) {
        shown->setDefaultButton(QMessageBox::Yes);
        // Closing the box is the cautious answer.
        shown->setEscapeButton(QMessageBox::No);
    }
    // As large as the window, as a whole.
    zoom_message_box(*shown, application_zoom());
    auto* held = new HeldKeys(shown);
    shown->installEventFilter(held);
    for (QAbstractButton* button : shown->buttons())
        button->installEventFilter(held);
    up_ = shown;
    QObject::connect(shown, &QMessageBox::finished, window_, [this, shown] {
        if (up_ != shown) return;
        up_ = nullptr;
        QAbstractButton* clicked = shown->clickedButton();
        answer_(clicked != nullptr && shown->standardButton(clicked) != QMessageBox::No);
    });
    shown->open();
}

}  // namespace cirrovane::desktop
