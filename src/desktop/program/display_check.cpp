#include "program/display_check.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

namespace cirrovane::desktop {

namespace {

bool is_set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// Whether Qt will open an X display: its platform named as xcb, or none named
// outside a Wayland session.
bool opens_x_display() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && platform[0] != '\0')
        return std::string_view(platform).substr(0, 3) == "xcb";
    return !is_set("WAYLAND_DISPLAY");
}

// A connection to the display, or none when it cannot be reached.
xcb_connection_t* reach(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) == 0) return connection;
    xcb_disconnect(connection);
    return nullptr;
}

std::string cannot_open(const std::string& display) { return "cannot open display " + display; }

// A message of Qt's held back, with copies of what its context points to.
struct Held {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString message;

    QMessageLogContext context() const {
        const auto text = [](const QByteArray& b) { return b.isNull() ? nullptr : b.constData(); };
        return {text(file), line, text(function), text(category)};
    }
};

// What the message handler needs, which can only be a plain function. Qt may
// speak from its own threads as well.
struct Watch {
    std::mutex mutex;
    bool holding = false;
    std::string display;
    xcb_connection_t* connection = nullptr;
    QtMessageHandler previous = nullptr;
    std::vector<Held> held;
};

Watch& watch() {
    static Watch w;
    return w;
}

void pass_on(QtMessageHandler to, QtMsgType type, const QMessageLogContext& context,
             const QString& message) {
    if (to != nullptr) to(type, context, message);
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    Watch& w = watch();
    std::unique_lock lock(w.mutex);
    if (!w.holding) {
        const QtMessageHandler to = w.previous;
        lock.unlock();
        pass_on(to, type, context, message);
        return;
    }
    if (type != QtFatalMsg) {
        w.held.push_back({type, QByteArray(context.file), QByteArray(context.function),
                          QByteArray(context.category), context.line, message});
        return;
    }
    if (xcb_connection_t* again = reach(w.display); again == nullptr) {
        std::fprintf(stderr, "cirrovane: %s\n", cannot_open(w.display).c_str());
        // Qt is half made: nothing of it is to be torn down on the way out.
        std::_Exit(1);
    } else {
        xcb_disconnect(again);
    }
    // Qt failed for another reason: said as Qt says it, and Qt aborts.
    w.holding = false;
    qInstallMessageHandler(w.previous);
    for (const Held& h : w.held)
        pass_on(w.previous, h.type, h.context(), h.message);
    w.held.clear();
    const QtMessageHandler to = w.previous;
    lock.unlock();
    pass_on(to, type, context, message);
}

}  // namespace

DisplayCheck::DisplayCheck() {
    if (!opens_x_display()) return;
    if (!is_set("DISPLAY")) {
        problem_ = "cannot open a display: DISPLAY is not set";
        return;
    }
    const std::string display = std::getenv("DISPLAY");
    xcb_connection_t* connection = reach(display);
    if (connection == nullptr) {
        problem_ = cannot_open(display);
        return;
    }
    Watch& w = watch();
    const std::lock_guard lock(w.mutex);
    w.display = display;
    w.connection = connection;
    w.held.clear();
    w.holding = holding_ = true;
    w.previous = qInstallMessageHandler(hold);
}

DisplayCheck::~DisplayCheck() { qt_connected(); }

void DisplayCheck::qt_connected() {
    if (!holding_) return;
    holding_ = false;
    Watch& w = watch();
    std::vector<Held> held;
    {
        const std::lock_guard lock(w.mutex);
        w.holding = false;
        held.swap(w.held);
        xcb_disconnect(w.connection);
        w.connection = nullptr;
    }
    qInstallMessageHandler(w.previous);
    for (const Held& h : held)
        qt_message_output(h.type, h.context(), h.message);
}

}  // namespace cirrovane::desktop
