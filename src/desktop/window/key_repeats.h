#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;

namespace cirrovane::desktop {

// Tells every key press that is the keyboard repeating a key held down, as
// QKeyEvent::isAutoRepeat. An X server repeats a held key as a release and a
// press of the same key at the same moment; Qt marks the press only when it
// has already read it by the time it handles the release, and under X11 most
// repeats came through unmarked. Watching every release of the application,
// this marks each one: a press Qt left unmarked goes on as a marked copy.
//
// A shortcut is looked up before its key is sent anywhere, so a repeat of a
// shortcut that `holds_back` names is kept from it instead; the key then goes
// to the widget with the focus, which has no use for it.
class KeyRepeats final : public QObject {
  public:
    KeyRepeats(QObject* parent, std::function<bool(const QKeyEvent&)> holds_back);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool repeats_release(const QKeyEvent& press) const;

    std::function<bool(const QKeyEvent&)> holds_back_;
    // The last key released, by the window system's number and time; none
    // for events that carry neither, as a test's do.
    unsigned released_key_ = 0;
    unsigned long released_at_ = 0;
};

}  // namespace cirrovane::desktop
