#include "program/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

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

}  // namespace

std::string display_problem() {
    if (!opens_x_display()) return {};
    if (!is_set("DISPLAY")) return "cannot open a display: DISPLAY is not set";
    const std::string display = std::getenv("DISPLAY");
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached ? std::string() : "cannot open display " + display;
}

}  // namespace cirrovane::desktop
