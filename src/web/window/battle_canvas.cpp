#include "window/battle_canvas.h"

#include <variant>

#include "screen/overloaded.h"

namespace cirrovane::web {

namespace {

constexpr int kBattleArea = static_cast<int>(index_of(Widget::BattleArea));

}  // namespace

// The canvas's side, in battle_canvas.js.
extern "C" {
void attach_canvas(int index, int width, int height);
void size_canvas(int width, int height, int shown_width, int shown_height, int strip);
void clear_canvas(int red, int green, int blue);
void draw_picture(int picture, int left, int top, int width, int height, int scale);
void draw_text(const char* text, int left, int top, int pixels, int bold, int italic, int red,
               int green, int blue, int centred, int scale);
void draw_line(double x1, double y1, double x2, double y2, int width, int red, int green, int blue,
               int scale);
void fill_box(int left, int top, int width, int height, int red, int green, int blue, int scale);
void take_focus(int index);
}

namespace {

void paint_item(const DrawItem& item, int s) {
    std::visit(
        Overloaded{
            [s](const DrawPicture& d) {
                draw_picture(static_cast<int>(d.picture), d.left, d.top, d.width, d.height, s);
            },
            [s](const DrawText& d) {
                draw_text(d.text.c_str(), d.left, d.top, d.font.pixels, d.font.bold, d.font.italic,
                          d.colour.red, d.colour.green, d.colour.blue, d.centred, s);
            },
            [s](const DrawLine& d) {
                draw_line(d.x1, d.y1, d.x2, d.y2, d.width, d.colour.red, d.colour.green,
                          d.colour.blue, s);
            },
            [s](const FillBox& d) {
                fill_box(d.left, d.top, d.width, d.height, d.colour.red, d.colour.green,
                         d.colour.blue, s);
            },
        },
        item.shape);
}

}  // namespace

void BattleCanvas::attach() { attach_canvas(kBattleArea, kBattleWidth, kBattleHeight); }

// The page has just placed the canvas's box from its layout, without the
// strip: its shown size is set again every time, even when nothing changed,
// or a second placing of the same layout would squash the area into it. Only
// a new scale clears the backing store and needs a paint.
void BattleCanvas::set_scale(int scale, int width, int height, int strip) {
    size_canvas(kBattleWidth * scale, kBattleHeight * scale, width, height, strip);
    if (scale == scale_) return;
    scale_ = scale;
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
    paint();
}

void BattleCanvas::render(const BattleAreaModel& model) {
    // Wherever play starts anew the keys start in the battle area, as on the
    // desktop: the area takes the focus, from the first showing on.
    if (!have_model_ || model.keys_home != model_.keys_home) take_focus(kBattleArea);
    model_ = model;
    have_model_ = true;
    paint();
}

// The whole area is painted afresh, and only when what it shows has changed.
void BattleCanvas::paint() {
    if (!have_model_ || !ready_ || scale_ <= 0) return;
    draw_battle_area(model_, focused_, list_);
    if (!stale_ && list_ == painted_) return;
    stale_ = false;
    painted_ = list_;
    ++paints_;
    const Rgb sky = list_.background;
    clear_canvas(sky.red, sky.green, sky.blue);
    for (const DrawItem& item : list_.items)
        paint_item(item, scale_);
}

}  // namespace cirrovane::web
