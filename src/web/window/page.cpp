#include "window/page.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "look/text_style.h"

namespace cirrovane::web {

// The page's side of the controls, in page.js.
extern "C" {
void make_control(int index, int kind, int parent, const char* name, int left, int top, int width,
                  int height, int centred, int wraps, int pixels, int bold, int italic);
void set_caption(int index, const char* text);
void set_tint(int index, const char* colour);
void set_shown(int index, int shown);
void set_checked(int index, int checked);
void set_spoken(int index, const char* name, const char* description);
void place_page(double unit, double left, double top);
}

namespace {

// Where the page starts, in CSS pixels: the middle of the window, on a whole
// device pixel, or its corner when the window is smaller.
double page_start(double window, int page, int scale, double ratio) {
    const double spare = std::floor(window * ratio) - page * scale;
    return spare > 0 ? std::floor(spare / 2) / ratio : 0;
}

// Controls are made containers first; Tab then visits them in the order they
// are made. The battle frame is made last, as the desktop makes its battle
// area last, so that the page opens with the focus on the panel's first
// button and the battle area comes last; its refit panel still covers it.
std::vector<const WidgetPlan*> making_order() {
    std::vector<const WidgetPlan*> order;
    for (const WidgetPlan& plan : window_layout())
        if (plan.widget != Widget::BattleFrame && plan.widget != Widget::BattleArea)
            order.push_back(&plan);
    order.push_back(&plan_of(Widget::BattleFrame));
    order.push_back(&plan_of(Widget::BattleArea));
    return order;
}

}  // namespace

Page::Page(std::function<void(const Input&)> submit, MenuActions view)
    : submit_(std::move(submit)), menus_(std::move(view)) {
    for (const WidgetPlan* made : making_order()) {
        const WidgetPlan& plan = *made;
        const bool frame = plan.kind == WidgetKind::Frame;
        make_control(static_cast<int>(index_of(plan.widget)), static_cast<int>(plan.kind),
                     frame ? -1 : static_cast<int>(index_of(plan.parent)), plan.object_name,
                     plan.box.left, plan.box.top, plan.box.width, plan.box.height, plan.centred,
                     plan.wraps, pixels_of(plan.style), plan.style.bold, plan.style.italic);
    }
    battle_.attach();
}

void Page::place(int scale, const Viewport& viewport) {
    const double ratio = viewport.device_pixel_ratio > 0 ? viewport.device_pixel_ratio : 1;
    place_page(scale / ratio, page_start(viewport.width, kPageWidth, scale, ratio),
               page_start(viewport.height, kPageHeight, scale, ratio));
    battle_.set_scale(scale);
}

void Page::render(const ScreenModel& screen) {
    const bool first = !shown_once_;
    for (const WidgetPlan& plan : window_layout())
        render_widget(plan, screen[plan.widget], first);
    battle_.render(screen.battle);
    menus_.show_speed(screen.speed_checked);
    dialog_.show(screen.box);
    shown_once_ = true;
}

void Page::render_widget(const WidgetPlan& plan, const WidgetState& now, bool first) {
    const int index = static_cast<int>(index_of(plan.widget));
    WidgetState& before = shown_[index_of(plan.widget)];
    // Compared with the option itself, which a click has already checked.
    if (plan.kind == WidgetKind::ShellOption) set_checked(index, now.checked);
    if (!first && now == before) return;
    if (plan.kind != WidgetKind::BattleArea && (first || now.caption != before.caption))
        set_caption(index, now.caption.c_str());
    if ((first || now.tint != before.tint) && plan.kind == WidgetKind::Label)
        set_tint(index, css_colour(now.tint));
    if (first || now.caption != before.caption || now.spoken_name != before.spoken_name ||
        now.spoken_description != before.spoken_description)
        set_spoken(index, now.spoken_name.c_str(), now.spoken_description.c_str());
    if (first || now.shown != before.shown) set_shown(index, now.shown);
    before = now;
}

}  // namespace cirrovane::web
