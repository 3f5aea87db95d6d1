/*
 * Draws the pointer preview over the battle area while an order is given. In move mode it is a
 * blue line from the player's ship to where the move would end, with the ghost image there. In
 * attack mode it is a red line from the player's destination towards the pointer. Other modes
 * leave it untouched.
 */
#include "window/preview.h"

#include <algorithm>
#include <cmath>

#include "battle/angle.h"

namespace cirrovane {

namespace {

// The preview stays 10 pixels inside the 400 x 200 battle area.
constexpr float kMinX = 10, kMaxX = 390, kMinY = 10, kMaxY = 190;

void preview_move(Form1& form, float x, float y) {
    const GameState& st = form.st;
    Line& line = form.ui.Line1;
    line.x1 = st.ship_x[0];
    line.y1 = st.ship_y[0];
    // Only the preview keeps clear of the edges; the order itself does not.
    x = std::clamp(x, kMinX, kMaxX);
    y = std::clamp(y, kMinY, kMaxY);
    form.ui.ship2.visible = true;
    line.border_color = kBlue;
    // The end is whatever reach_destination returns for the clamped point.
    const Point end = reach_destination(st, x, y);
    line.x2 = end.x;
    line.y2 = end.y;
    form.ui.ship2.top = end.y - 8;
    form.ui.ship2.left = end.x - 8;
}

void preview_aim(Form1& form, float x, float y) {
    const GameState& st = form.st;
    Line& line = form.ui.Line1;
    const float a = angle_to(y - st.dest_y[0], x - st.dest_x[0]);
    line.border_color = kRed;
    line.x1 = st.dest_x[0];
    line.y1 = st.dest_y[0];
    // The line is a tenth of the range long, whatever the pointer's distance: a range of 160 gives
    // 16 pixels.
    line.x2 = static_cast<float>(st.dest_x[0] + st.rng[0] * std::cos(a) * 0.1);
    line.y2 = static_cast<float>(st.dest_y[0] + st.rng[0] * std::sin(a) * 0.1);
}

}  // namespace

void picture1_mouse_move(Form1& form, int, int, float x, float y) {
    if (form.st.mode == mode::kMove) {
        preview_move(form, x, y);
    } else if (form.st.mode == mode::kAttack) {
        preview_aim(form, x, y);
    }
}

}  // namespace cirrovane
