#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace cirrovane::desktop {

// For timing the start, installed only when asked for: prints
// "first-paint <ns>" on standard output, the monotonic clock in nanoseconds,
// once the window's first paint has been drawn and handed to the screen. The
// line is printed from the event loop's next turn, after the whole window has
// painted, not at the start of its first paint event. Header-only and plain
// Qt, so that the bare window it is compared with in bench/ reports the same
// moment the same way.
inline void report_first_paint(QWidget& window) {
    class Watch : public QObject {
      public:
        using QObject::QObject;

        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("first-paint %lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                    std::fflush(stdout);
                    deleteLater();
                });
            }
            return false;
        }
    };
    window.installEventFilter(new Watch(&window));
}

}  // namespace cirrovane::desktop
