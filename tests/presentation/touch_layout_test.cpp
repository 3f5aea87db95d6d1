#include "layout/touch_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cirrovane::testing {
namespace {

bool pressable(Widget w) {
    const WidgetKind kind = plan_of(w).kind;
    return kind == WidgetKind::Button || kind == WidgetKind::ShellOption;
}

bool inside(Box inner, Box outer) {
    return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= outer.width &&
           inner.top + inner.height <= outer.height;
}

// The room between two boxes, 0 where they touch or overlap.
int apart(Box a, Box b) {
    const int dx = std::max({0, b.left - (a.left + a.width), a.left - (b.left + b.width)});
    const int dy = std::max({0, b.top - (a.top + a.height), a.top - (b.top + b.height)});
    return std::max(dx, dy);
}

Box page_box(const TouchLayout& layout, Widget w) {
    Box box = layout[w].box;
    const Widget parent = plan_of(w).parent;
    if (parent != w) {
        box.left += layout[parent].box.left;
        box.top += layout[parent].box.top;
    }
    box.top += layout.menu_bar_height;
    return box;
}

struct Screen {
    const char* name;
    Viewport viewport;
};

// Phones upright and turned, the phone a well-known checker measures on, and
// tablets: at each, a finger can press every control and read every text,
// and the whole game is on the screen.
const Screen kScreens[] = {
    {"360 x 640", {360, 640, 2, true}},     {"390 x 844", {390, 844, 3, true}},
    {"412 x 915", {412, 915, 2.625, true}}, {"412 x 823", {412, 823, 1.75, true}},
    {"640 x 360", {640, 360, 2, true}},     {"844 x 390", {844, 390, 3, true}},
    {"915 x 412", {915, 412, 2.625, true}}, {"768 x 1024", {768, 1024, 2, true}},
    {"1024 x 768", {1024, 768, 2, true}},   {"a small window", {600, 420, 1, false}},
};

TEST(TouchLayout, EveryControlIsLargeEnoughForAFingerAndApartFromItsNeighbours) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        const TouchLayout layout = touch_layout(layout_kind(s.viewport), s.viewport);
        for (const WidgetPlan& plan : window_layout()) {
            const TouchPlace& place = layout[plan.widget];
            EXPECT_GE(place.text, kLeastTextPixels) << plan.object_name;
            if (!pressable(plan.widget)) continue;
            EXPECT_GE(place.box.width, kLeastTouchTarget) << plan.object_name;
            EXPECT_GE(place.box.height, kLeastTouchTarget) << plan.object_name;
            for (const WidgetPlan& other : window_layout()) {
                if (other.widget == plan.widget || !pressable(other.widget) ||
                    other.parent != plan.parent)
                    continue;
                EXPECT_GE(apart(place.box, layout[other.widget].box), 8)
                    << plan.object_name << " and " << other.object_name;
            }
        }
        EXPECT_GE(layout.menu_bar_height, kLeastTouchTarget);
    }
}

TEST(TouchLayout, TheWholeGameIsOnTheScreenAndNothingShownCoversAnotherThing) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        const TouchLayout layout = touch_layout(layout_kind(s.viewport), s.viewport);
        const Box screen{0, 0, layout.width, layout.height};
        for (const WidgetPlan& plan : window_layout()) {
            const Box box = page_box(layout, plan.widget);
            EXPECT_TRUE(inside(box, screen)) << plan.object_name;
            if (plan.parent != plan.widget) {
                EXPECT_TRUE(inside(layout[plan.widget].box, layout[plan.parent].box))
                    << plan.object_name << " within its frame";
            }
        }
        // The battle frame and the refit panel each stand clear of the panel
        // that is always there, the battle area's strip included.
        const Box panel = page_box(layout, Widget::ControlPanel);
        EXPECT_GE(apart(page_box(layout, Widget::BattleFrame), panel), 1);
        EXPECT_GE(apart(page_box(layout, Widget::RefitPanel), panel), 1);
        const Box area = page_box(layout, Widget::BattleArea);
        EXPECT_LE(area.top + area.height + layout.sight_strip,
                  page_box(layout, Widget::BattleFrame).top +
                      page_box(layout, Widget::BattleFrame).height);
        EXPECT_EQ(area.width, 2 * area.height);
        // The description has room for its title, price and two lines.
        EXPECT_GE(layout[Widget::ItemDescription].box.height, 4 * 18);
    }
}

TEST(TouchLayout, TheBattleAreaTakesTheWidthUprightAndWhatFitsBesideThePanelTurned) {
    const struct {
        Viewport viewport;
        LayoutKind kind;
        double least_share;  // of the screen's width
    } cases[] = {
        {{390, 844, 3, true}, LayoutKind::Portrait, 0.92},
        {{360, 640, 2, true}, LayoutKind::Portrait, 0.92},
        {{844, 390, 3, true}, LayoutKind::Landscape, 0.58},
        {{640, 360, 2, true}, LayoutKind::Landscape, 0.5},
    };
    for (const auto& c : cases) {
        const TouchLayout layout = touch_layout(layout_kind(c.viewport), c.viewport);
        EXPECT_EQ(layout.kind, c.kind);
        EXPECT_GE(layout[Widget::BattleArea].box.width, c.least_share * c.viewport.width)
            << c.viewport.width << " x " << c.viewport.height;
    }
}

// The window's own layout where its text shows at least 14 CSS px at the
// scale that fits and a mouse points; a finger always has the touch layout.
TEST(LayoutKind, TheWindowWhereItReadsWellUnderAMouseElseTheShapeOfTheScreen) {
    const struct {
        Viewport viewport;
        LayoutKind kind;
    } cases[] = {
        {{1280, 800, 1, false}, LayoutKind::Window},    // twice: 24 px text
        {{900, 700, 1, false}, LayoutKind::Window},     // twice
        {{800, 600, 1, false}, LayoutKind::Landscape},  // once: 12 px
        {{768, 1024, 2, false}, LayoutKind::Window},    // 3 device px: 18 CSS px
        {{768, 1024, 2, true}, LayoutKind::Portrait},
        {{1280, 800, 2, true}, LayoutKind::Landscape},
        {{390, 844, 3, false}, LayoutKind::Portrait},  // 2 device px: 8 CSS px
        {{844, 390, 3, true}, LayoutKind::Landscape},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout_kind(c.viewport), c.kind)
            << c.viewport.width << " x " << c.viewport.height << " at "
            << c.viewport.device_pixel_ratio << (c.viewport.touch ? " touch" : "");
}

}  // namespace
}  // namespace cirrovane::testing
