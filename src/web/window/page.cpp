#include "window/page.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "screen/compose.h"
#include "screen/look.h"
#include "window/json_record.h"

namespace cirrovane::web {

// The page's side of the controls, in page.js.
extern "C" {
void make_control(const char* record);
void set_caption(int index, const char* text);
void set_tint(int index, int red, int green, int blue);
int set_shown(int index, int shown);
void take_keys_if_lost(int index);
void set_checked(int index, int checked);
void set_spoken(int index, const char* name, const char* description);
void place_page(double unit, double left, double top, int width, int height, int menu_bar,
                int touch);
void place_control(int index, int left, int top, int width, int height, int text);
}

namespace {

const char* kind_name(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Frame:
            return "frame";
        case WidgetKind::BattleArea:
            return "battle";
        case WidgetKind::Button:
            return "button";
        case WidgetKind::Label:
            return "label";
        case WidgetKind::ShellOption:
            break;
    }
    return "option";
}

// A control as the page's script makes it: where it stands in its container,
// in pixels of the game, and how its text looks.
std::string control_record(const WidgetPlan& plan) {
    const Font font = font_of(plan.style);
    const bool frame = plan.kind == WidgetKind::Frame;
    return JsonRecord()
        .number("index", static_cast<double>(index_of(plan.widget)))
        .text("kind", kind_name(plan.kind))
        .number("parent", frame ? -1 : static_cast<double>(index_of(plan.parent)))
        .text("name", plan.object_name)
        .flag("centred", plan.centred)
        .flag("wraps", plan.wraps)
        .flag("bold", font.bold)
        .flag("italic", font.italic)
        .json();
}

// Where the page starts, in CSS pixels: the middle of the window, on a whole
// device pixel, or its corner when the window is smaller.
double page_start(double window, int page, int scale, double ratio) {
    const double spare = std::floor(window * ratio) - page * scale;
    return spare > 0 ? std::floor(spare / 2) / ratio : 0;
}

// Controls are made containers first; Tab then visits them in the order they
// are made. The battle frame is made last, so that Tab comes back to the
// battle area from 終了, as it goes round on the desktop, and the menu bar
// is not in the way; the refit panel still covers it.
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

Page::Page() {
    for (const WidgetPlan* plan : making_order())
        make_control(control_record(*plan).c_str());
    battle_.attach();
}

void Page::place_window(int scale, const Viewport& viewport) {
    const double ratio = viewport.device_pixel_ratio > 0 ? viewport.device_pixel_ratio : 1;
    place_page(scale / ratio, page_start(viewport.width, kPageWidth, scale, ratio),
               page_start(viewport.height, kPageHeight, scale, ratio), kPageWidth, kPageHeight,
               kMenuBarHeight, false);
    for (const WidgetPlan& plan : window_layout())
        place_control(static_cast<int>(index_of(plan.widget)), plan.box.left, plan.box.top,
                      plan.box.width, plan.box.height, font_of(plan.style).pixels);
    battle_.set_scale(scale, kBattleWidth, kBattleHeight, 0);
}

// The page is CSS pixels for a finger: the battle area is drawn at the whole
// scale above its size and smoothed down to it, so that only the edge of
// each pixel of the game blends.
void Page::place_touch(const TouchLayout& layout, const Viewport& viewport) {
    const double ratio = viewport.device_pixel_ratio > 0 ? viewport.device_pixel_ratio : 1;
    place_page(1, 0, 0, layout.width, layout.height, layout.menu_bar_height, true);
    for (const WidgetPlan& plan : window_layout()) {
        const TouchPlace& place = layout[plan.widget];
        place_control(static_cast<int>(index_of(plan.widget)), place.box.left, place.box.top,
                      place.box.width, place.box.height, place.text);
    }
    const Box area = layout[Widget::BattleArea].box;
    const int scale = static_cast<int>(std::ceil(area.width * ratio / kBattleWidth - 1e-9));
    battle_.set_scale(std::max(1, scale), area.width, area.height, layout.sight_strip);
}

void Page::render(const ScreenModel& screen, const MenuStates& menus) {
    const bool first = !shown_once_;
    std::optional<Widget> lost;
    for (const WidgetPlan& plan : window_layout())
        if (const std::optional<Widget> had_keys = render_widget(plan, screen[plan.widget], first))
            lost = had_keys;
    battle_.render(screen.battle);
    menus_.show(menus);
    if (const std::optional<Widget> had_keys = dialog_.show(screen.box)) lost = had_keys;
    // While a box is up it has the keys; once it is down, they are given back.
    if (lost && !dialog_.up())
        take_keys_if_lost(static_cast<int>(index_of(keys_after(screen, *lost))));
    shown_once_ = true;
}

void Page::keys_to_battle_if_lost() {
    if (!dialog_.up()) take_keys_if_lost(static_cast<int>(index_of(Widget::BattleArea)));
}

std::optional<Widget> Page::render_widget(const WidgetPlan& plan, const WidgetState& now,
                                          bool first) {
    const int index = static_cast<int>(index_of(plan.widget));
    WidgetState& before = shown_[index_of(plan.widget)];
    // Compared with the option itself, which a click has already checked.
    if (plan.kind == WidgetKind::ShellOption) set_checked(index, now.checked);
    if (!first && now == before) return std::nullopt;
    if (plan.kind != WidgetKind::BattleArea && (first || now.caption != before.caption))
        set_caption(index, text_lines(now.caption).c_str());
    if ((first || now.tint != before.tint) && plan.kind == WidgetKind::Label) {
        const Rgb colour = rgb_of(now.tint);
        set_tint(index, colour.red, colour.green, colour.blue);
    }
    if (first || now.caption != before.caption || now.spoken_name != before.spoken_name ||
        now.spoken_description != before.spoken_description)
        set_spoken(index, text_lines(now.spoken_name).c_str(),
                   text_lines(now.spoken_description).c_str());
    std::optional<Widget> had_keys;
    if (first || now.shown != before.shown) {
        const int lost = set_shown(index, now.shown);
        if (lost >= 0 && static_cast<std::size_t>(lost) < kWidgets)
            had_keys = static_cast<Widget>(lost);
    }
    before = now;
    return had_keys;
}

}  // namespace cirrovane::web
