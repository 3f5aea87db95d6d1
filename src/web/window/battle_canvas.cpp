#include "window/battle_canvas.h"

#include <cmath>

#include "look/pictures.h"
#include "look/text_style.h"

namespace cirrovane::web {

namespace {

constexpr int kBattleArea = static_cast<int>(index_of(Widget::BattleArea));

// The crosshair: four arms of a few pixels around the pixel it points at,
// which stays clear so that what lies under it shows.
constexpr int kCrosshairReach = 5;
constexpr int kCrosshairGap = 2;

int px(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// The canvas's side, in battle_canvas.js.
extern "C" {
void attach_canvas(int index);
void size_canvas(int width, int height);
void clear_canvas();
void draw_picture(int picture, int left, int top, int width, int height, int scale);
void draw_text(const char* text, int left, int top, int pixels, int bold, int italic,
               const char* colour, int centred, int scale);
void draw_line(double x1, double y1, double x2, double y2, int width, const char* colour,
               int scale);
void fill_box(int left, int top, int width, int height, const char* colour, int scale);
void take_focus(int index);
}

namespace {

void draw_sprite(const Sprite& sprite, int scale) {
    if (!sprite.shown) return;
    draw_picture(static_cast<int>(sprite.picture), px(sprite.left), px(sprite.top), sprite.width,
                 sprite.height, scale);
}

void draw_placed(const PlacedText& text, const TextStyle& style, Tint tint, bool centred,
                 int scale) {
    if (!text.shown || text.text.empty()) return;
    draw_text(text.text.c_str(), px(text.left), px(text.top), pixels_of(style), style.bold,
              style.italic, css_colour(tint), centred, scale);
}

// Whole pixels, filled rather than stroked, so that the arms stay one pixel
// of the area wide and sharp at every scale.
void draw_crosshair(const Crosshair& cursor, int scale) {
    const int x = px(cursor.x), y = px(cursor.y);
    const int arm = kCrosshairReach - kCrosshairGap + 1;
    const char* ink = "rgb(0, 0, 0)";
    fill_box(x - kCrosshairReach, y, arm, 1, ink, scale);
    fill_box(x + kCrosshairGap, y, arm, 1, ink, scale);
    fill_box(x, y - kCrosshairReach, 1, arm, ink, scale);
    fill_box(x, y + kCrosshairGap, 1, arm, ink, scale);
}

// The area shows that it has the focus by an outline alone, as on the
// desktop, so that the sky keeps its colour.
void draw_focus_ring(int scale) {
    const char* ring = "rgb(48, 140, 198)";
    fill_box(0, 0, kBattleWidth, 1, ring, scale);
    fill_box(0, kBattleHeight - 1, kBattleWidth, 1, ring, scale);
    fill_box(0, 0, 1, kBattleHeight, ring, scale);
    fill_box(kBattleWidth - 1, 0, 1, kBattleHeight, ring, scale);
}

}  // namespace

void BattleCanvas::attach() { attach_canvas(kBattleArea); }

void BattleCanvas::set_scale(int scale) {
    if (scale == scale_) return;
    scale_ = scale;
    size_canvas(kBattleWidth * scale, kBattleHeight * scale);
    stale_ = true;
    paint();
}

void BattleCanvas::set_ready() {
    ready_ = true;
    stale_ = true;
    paint();
}

void BattleCanvas::set_focused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    stale_ = true;
    paint();
}

void BattleCanvas::render(const BattleAreaModel& model) {
    // Wherever play starts anew the keys start in the battle area, as on the
    // desktop: the area takes the focus.
    if (have_model_ && model.keys_home != model_.keys_home) take_focus(kBattleArea);
    if (have_model_ && !stale_ && model == model_) return;
    model_ = model;
    have_model_ = true;
    stale_ = true;
    paint();
}

void BattleCanvas::paint() {
    if (!have_model_ || !ready_ || scale_ <= 0 || !stale_) return;
    stale_ = false;
    ++paints_;
    const int s = scale_;
    clear_canvas();
    for (const int slot : model_.ship_order)
        draw_sprite(model_.ships[static_cast<std::size_t>(slot)], s);
    draw_sprite(model_.ghost, s);
    for (const Sprite& shell : model_.shells)
        draw_sprite(shell, s);
    draw_sprite(model_.blast, s);
    for (const int slot : model_.ship_order)
        draw_placed(model_.ship_labels[static_cast<std::size_t>(slot)], TextStyle{}, Tint::Black,
                    false, s);
    const PreviewLine& line = model_.preview;
    draw_line(line.x1, line.y1, line.x2, line.y2, kPreviewLineWidth, css_colour(line.tint), s);
    draw_placed(model_.damage, kDamageStyle, Tint::Red, false, s);
    draw_placed(model_.board, kBoardStyle, Tint::Black, true, s);
    // Only the keyboard uses the crosshair, and the keys go where the focus is.
    if (focused_ && model_.cursor.shown) draw_crosshair(model_.cursor, s);
    if (focused_) draw_focus_ring(s);
}

}  // namespace cirrovane::web
