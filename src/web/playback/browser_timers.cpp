#include "playback/browser_timers.h"

#include <emscripten/html5.h>

#include <memory>
#include <utility>

namespace cirrovane::web {

namespace {

unsigned long g_callbacks = 0;

}  // namespace

void BrowserTimer::set_alarm(std::chrono::milliseconds wait, std::function<void()> ring) {
    cancel_alarm();
    ring_ = std::move(ring);
    id_ = emscripten_set_timeout(&BrowserTimer::rang, static_cast<double>(wait.count()), this);
}

void BrowserTimer::cancel_alarm() {
    if (id_ != 0) emscripten_clear_timeout(id_);
    id_ = 0;
    ring_ = nullptr;
}

void BrowserTimer::rang(void* timer) {
    ++g_callbacks;
    auto* self = static_cast<BrowserTimer*>(timer);
    self->id_ = 0;
    // The alarm may be set again while it rings.
    const std::function<void()> ring = std::exchange(self->ring_, nullptr);
    if (ring) ring();
}

// A callback of an animation frame runs before the frame is painted; a task
// it sets runs after.
void after_next_paint(std::function<void()> then) {
    auto* pending = new std::function<void()>(std::move(then));
    emscripten_request_animation_frame(
        [](double, void* data) -> EM_BOOL {
            ++g_callbacks;
            emscripten_set_timeout(
                [](void* held) {
                    ++g_callbacks;
                    std::unique_ptr<std::function<void()>> run(
                        static_cast<std::function<void()>*>(held));
                    (*run)();
                },
                0, data);
            return EM_FALSE;
        },
        pending);
}

unsigned long callbacks_run() { return g_callbacks; }

}  // namespace cirrovane::web
