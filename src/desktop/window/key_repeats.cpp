/*
 * An application-wide event filter records each key release's scan code and timestamp, and treats
 * a later press matching both as a repeat. A shortcut check for such a repeat is swallowed when
 * holds_back says so, and a matching press Qt left unmarked is replaced by a marked copy sent to
 * the same object.
 */
#include "window/key_repeats.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <utility>

namespace cirrovane::desktop {

KeyRepeats::KeyRepeats(QObject* parent, std::function<bool(const QKeyEvent&)> holds_back)
    : QObject(parent), holds_back_(std::move(holds_back)) {}

bool KeyRepeats::repeats_release(const QKeyEvent& press) const {
    // Both must match, since an X repeat's release and press share one timestamp; a zero key means
    // no release has been recorded.
    return released_key_ != 0 && press.nativeScanCode() == released_key_ &&
           press.timestamp() == released_at_;
}

bool KeyRepeats::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyRelease: {
            const auto* release = static_cast<const QKeyEvent*>(event);
            // A release with a zero timestamp, as synthetic events carry, leaves the last record
            // in place.
            if (release->timestamp() != 0) {
                released_key_ = release->nativeScanCode();
                released_at_ = release->timestamp();
            }
            break;
        }
        case QEvent::ShortcutOverride: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            // Accepting the override makes Qt deliver the key as a press to the focused widget
            // rather than trigger the shortcut.
            if ((key->isAutoRepeat() || repeats_release(*key)) && holds_back_(*key)) {
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            const auto* press = static_cast<const QKeyEvent*>(event);
            if (press->isAutoRepeat() || !repeats_release(*press)) break;
            QKeyEvent repeat(QEvent::KeyPress, press->key(), press->modifiers(),
                             press->nativeScanCode(), press->nativeVirtualKey(),
                             press->nativeModifiers(), press->text(), true, press->count());
            repeat.setTimestamp(press->timestamp());
            // The copy goes on to the parents itself where it is not taken.
            QCoreApplication::sendEvent(watched, &repeat);
            event->accept();
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace cirrovane::desktop
