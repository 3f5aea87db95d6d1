#include "layout/touch_layout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace cirrovane {

namespace {

using W = Widget;

constexpr int kMargin = 8;        // the screen's edge to a frame
constexpr int kGap = 8;           // between controls a finger presses
constexpr int kPadding = 6;       // a frame's edge to what it holds
constexpr int kTitleHeight = 26;  // a frame's title
constexpr int kLineHeight = 22;   // a label's line
// A caption of the panel is at most this many characters, a digit counting
// half: "得点 123456" is 2 + 3.5 + half a space.
constexpr double kReadoutChars = 6;
// Below this the buy buttons' captions take the smallest text.
constexpr int kRoomyColumn = 88;

int css_floor(double v) { return static_cast<int>(std::floor(v)); }

// Controls side by side across a width, with gaps between them.
int column_width(int width, int columns) { return (width - (columns - 1) * kGap) / columns; }

// The control panel, inside a frame `width` wide: the consumables, the order
// prompt, the shell options, the readouts and leaving, a row each. Returns
// its height.
int lay_out_control_panel(TouchLayout& layout, int width) {
    const int inner = width - 2 * kPadding;
    const int half = column_width(inner, 2);
    int y = kPadding;
    const auto place = [&layout](W w, int left, int top, int box_width, int height, int text) {
        layout[w] = {{left, top, box_width, height}, text};
    };
    place(W::UseBooster, kPadding, y, half, kTouchRowHeight, kTouchTextPixels);
    place(W::UseRepairKit, kPadding + half + kGap, y, half, kTouchRowHeight, kTouchTextPixels);
    y += kTouchRowHeight + kGap;
    place(W::OrderPrompt, kPadding, y, inner, kLineHeight, kTouchTextPixels);
    y += kLineHeight + 2;
    const int third = column_width(inner, 3);
    int x = kPadding;
    for (const W option : {W::NormalShell, W::SwallowShell, W::BurstShell}) {
        place(option, x, y, third, kTouchRowHeight, kTouchTextPixels);
        x += third + kGap;
    }
    y += kTouchRowHeight + kGap;
    // The readouts in the desktop's two columns, or four where they fit.
    const int readout_width = css_floor(kReadoutChars * kTouchTextPixels);
    const int columns = inner / 4 >= readout_width + kGap ? 4 : 2;
    const W left_column[] = {W::TurnReadout, W::DurabilityReadout, W::FuelReadout, W::SpeedReadout};
    const W right_column[] = {W::ScoreReadout, W::PowerReadout, W::RangeReadout, W::GunsReadout};
    const int rows = 8 / columns;
    for (int i = 0; i < 8; ++i) {
        const W readout = i < 4 ? left_column[i] : right_column[i - 4];
        const int column = columns == 2 ? i / 4 : i % 4;
        const int row = columns == 2 ? i % 4 : i / 4;
        place(readout, kPadding + column * (inner / columns), y + row * kLineHeight,
              inner / columns, kLineHeight, kTouchTextPixels);
    }
    y += rows * kLineHeight + kGap;
    place(W::StartOver, kPadding, y, half, kTouchRowHeight, kTouchTextPixels);
    place(W::Quit, kPadding + half + kGap, y, half, kTouchRowHeight, kTouchTextPixels);
    y += kTouchRowHeight + kPadding;
    return y;
}

// The refit panel, `width` × `height`: the items four to a row, the next
// stage two wide, then the description with 決定 beside it.
void lay_out_refit_panel(TouchLayout& layout, int width, int height) {
    const int inner = width - 2 * kPadding;
    const int column = column_width(inner, 4);
    const int text = column >= kRoomyColumn ? kTouchTextPixels : kLeastTextPixels;
    const W rows[3][4] = {
        {W::BuySwallowShell, W::BuyDurability, W::BuyPower, W::BuyBooster},
        {W::BuyBurstShell, W::BuyFuel, W::BuyRange, W::BuyRepairKit},
        {W::BuySpeed, W::BuyGun, W::NextStage, W::NextStage},
    };
    int y = kTitleHeight;
    for (const auto& row : rows) {
        for (int c = 0; c < 4; ++c) {
            const int left = kPadding + c * (column + kGap);
            // The next stage takes the last two places of its row.
            if (row[c] == W::NextStage && c == 3) continue;
            const int span = row[c] == W::NextStage ? 2 * column + kGap : column;
            layout[row[c]] = {{left, y, span, kTouchRowHeight}, text};
        }
        y += kTouchRowHeight + kGap;
    }
    const int description_width = 3 * column + 2 * kGap;
    layout[W::ItemDescription] = {
        {kPadding, y, description_width, std::max(kLineHeight, height - y - kPadding)},
        kTouchTextPixels};
    layout[W::ConfirmPurchase] = {{kPadding + description_width + kGap, y, column, kTouchRowHeight},
                                  text};
}

// The battle frame in `width` × at most `height`: its title, the battle area
// twice as wide as it is tall, and the sight's strip under it. Returns its
// height.
int lay_out_battle_frame(TouchLayout& layout, Box frame, int most_height) {
    const int room_height = most_height - kTitleHeight - kSightLift - kPadding;
    int area_width = std::min(frame.width - 2 * kPadding, 2 * room_height);
    area_width -= area_width % 2;
    const int area_height = area_width / 2;
    layout[W::BattleArea] = {{kPadding, kTitleHeight, area_width, area_height}, kTouchTextPixels};
    const int height = kTitleHeight + area_height + kSightLift + kPadding;
    layout[W::BattleFrame] = {{frame.left, frame.top, frame.width, height}, kTouchTextPixels};
    return height;
}

// The frames' captions and the prompt are headings; every other text is the
// panel's.
void set_frames(TouchLayout& layout) {
    for (const WidgetPlan& plan : window_layout())
        if (layout[plan.widget].text == 0) layout[plan.widget].text = kTouchTextPixels;
}

}  // namespace

LayoutKind layout_kind(const Viewport& viewport) {
    if (!viewport.touch) {
        const double ratio = viewport.device_pixel_ratio > 0 ? viewport.device_pixel_ratio : 1;
        const double text = kDefaultTextPixels * fitting_scale(viewport) / ratio;
        if (text >= kLeastTextPixels) return LayoutKind::Window;
    }
    return viewport.width > viewport.height ? LayoutKind::Landscape : LayoutKind::Portrait;
}

TouchLayout touch_layout(LayoutKind kind, const Viewport& viewport) {
    TouchLayout layout;
    layout.kind = kind;
    layout.width = css_floor(viewport.width);
    layout.height = css_floor(viewport.height);
    const int client_height = layout.height - layout.menu_bar_height;
    if (kind == LayoutKind::Landscape) {
        // The panel beside the battle area, on the right, where a thumb is.
        const int panel_width = std::clamp(layout.width / 3, 260, 360);
        const int left_width = layout.width - 3 * kMargin - panel_width;
        const int panel_height = lay_out_control_panel(layout, panel_width);
        layout[W::ControlPanel] = {
            {layout.width - kMargin - panel_width, 0, panel_width, panel_height}, kTouchTextPixels};
        lay_out_battle_frame(layout, {kMargin, 0, left_width, 0}, client_height - kMargin);
        layout[W::RefitPanel] = {{kMargin, 0, left_width, client_height - kMargin},
                                 kTouchTextPixels};
        lay_out_refit_panel(layout, left_width, client_height - kMargin);
    } else {
        // The panel at the foot of the screen, where a thumb is; the battle
        // area, or the refit panel in its place, above it.
        const int frame_width = layout.width - 2 * kMargin;
        const int panel_height = lay_out_control_panel(layout, frame_width);
        const int panel_top = client_height - kMargin - panel_height;
        layout[W::ControlPanel] = {{kMargin, panel_top, frame_width, panel_height},
                                   kTouchTextPixels};
        // The battle frame stands in the middle of the room above the panel.
        const int frame_height =
            lay_out_battle_frame(layout, {kMargin, 0, frame_width, 0}, panel_top - kGap);
        layout[W::BattleFrame].box.top = std::max(0, (panel_top - kGap - frame_height) / 2);
        layout[W::RefitPanel] = {{kMargin, 0, frame_width, panel_top - kGap}, kTouchTextPixels};
        lay_out_refit_panel(layout, frame_width, panel_top - kGap);
    }
    set_frames(layout);
    return layout;
}

}  // namespace cirrovane
