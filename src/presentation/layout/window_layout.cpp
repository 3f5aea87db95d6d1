/*
 * The desktop window's widgets as one constant table in Widget order. Each entry gives a widget's
 * kind, its container, its box within that container, its caption, text style and tint, and its
 * object and spoken names. Small constexpr builders fill the common shapes. Lookups either index
 * the table directly or scan a second table that pairs each buy button with its refit item.
 * label_width estimates a label's width from the lead bytes of its UTF-8 text.
 */
#include "layout/window_layout.h"

#include <algorithm>
#include <array>

namespace cirrovane {

namespace {

// The heading style used by frame titles, the order prompt and the turn and score readouts.
constexpr TextStyle kHeading{Face::Gothic, 9, true, false};

using W = Widget;
using K = WidgetKind;

// A frame names itself as its parent; the two flags stay false.
constexpr WidgetPlan frame(W w, Box box, const char* caption, TextStyle style, const char* object,
                           const char* spoken) {
    return {w, K::Frame, w, box, caption, style, Tint::Black, false, false, object, spoken};
}

// A button takes the default text style and has an empty spoken name.
constexpr WidgetPlan button(W w, W parent, Box box, const char* caption, const char* object) {
    return {w, K::Button, parent, box, caption, {}, Tint::Black, false, false, object, ""};
}

// Every buy button is 73 × 25 in the refit panel. The columns stand 80 apart (8, 88, 168) and the
// rows 32 apart (24 to 120).
constexpr WidgetPlan buy(W w, int left, int top, const char* caption, const char* object) {
    return button(w, W::RefitPanel, {left, top, 73, 25}, caption, object);
}

// A panel label that sizes itself to its text.
constexpr WidgetPlan readout(W w, int left, int top, const char* caption, const char* object,
                             const char* spoken, bool heading = false) {
    // The zero width and height leave the size to the text; a heading readout is also tinted blue.
    return {w,
            K::Label,
            W::ControlPanel,
            {left, top, 0, 0},
            caption,
            heading ? kHeading : TextStyle{},
            heading ? Tint::Blue : Tint::Black,
            false,
            false,
            object,
            spoken};
}

// A shell option sits in the control panel with the default style and no spoken name.
constexpr WidgetPlan option(W w, Box box, const char* caption, const char* object) {
    return {w,           K::ShellOption, W::ControlPanel, box,    caption, {},
            Tint::Black, false,          false,           object, ""};
}

// Entries follow the Widget order, because plan_of indexes this array. Each box is in its
// container's coordinates: the battle area at (8, 16) is inside the battle frame, not the window.
constexpr std::array<WidgetPlan, kWidgets> kLayout{{
    frame(W::BattleFrame, {8, 0, 417, 225}, "ステージ 1", kHeading, "battle_frame", "戦闘"),
    {W::BattleArea,
     K::BattleArea,
     W::BattleFrame,
     {8, 16, kBattleWidth, kBattleHeight},
     "",
     {},
     Tint::Black,
     false,
     false,
     "battle_area",
     kBattleAreaName},
    frame(W::RefitPanel, {8, 64, 417, 161}, "船体改造･強化", kHeading, "refit_panel",
          "船体改造･強化"),
    buy(W::BuySwallowShell, 8, 24, "飛燕弾+1", "buy_swallow_shell"),
    buy(W::BuyBurstShell, 8, 56, "炸裂弾+1", "buy_burst_shell"),
    buy(W::BuyBooster, 8, 88, "ブースター", "buy_booster"),
    buy(W::BuyRepairKit, 8, 120, "修理キット", "buy_repair_kit"),
    buy(W::BuyDurability, 88, 24, "耐久+50", "buy_durability"),
    buy(W::BuyFuel, 88, 56, "燃料+20", "buy_fuel"),
    buy(W::BuySpeed, 88, 88, "船速+5", "buy_speed"),
    button(W::NextStage, W::RefitPanel, {88, 120, 153, 25}, "次のステージへ", "next_stage"),
    buy(W::BuyPower, 168, 24, "威力+5", "buy_power"),
    buy(W::BuyRange, 168, 56, "射程+20", "buy_range"),
    buy(W::BuyGun, 168, 88, "砲数+1", "buy_gun"),
    buy(W::ConfirmPurchase, 328, 120, "決定", "confirm_purchase"),
    {W::ItemDescription,
     K::Label,
     W::RefitPanel,
     {256, 16, 153, 97},
     "説明",
     {},
     Tint::Black,
     false,
     true,
     "item_description",
     "改造の説明"},
    frame(W::ControlPanel, {8, 224, 417, 81}, "", {}, "control_panel", "操作パネル"),
    button(W::UseBooster, W::ControlPanel, {8, 16, 89, 25}, "ブースター 0", "use_booster"),
    button(W::UseRepairKit, W::ControlPanel, {8, 48, 89, 25}, "修理キット 0", "use_repair_kit"),
    {W::OrderPrompt,
     K::Label,
     W::ControlPanel,
     {112, 16, 0, 0},
     "移動指令",
     kHeading,
     Tint::Blue,
     true,
     false,
     "order_prompt",
     "指令"},
    option(W::NormalShell, {112, 32, 57, 12}, "通常弾", "normal_shell"),
    option(W::SwallowShell, {112, 48, 73, 12}, "飛燕弾 0", "swallow_shell"),
    option(W::BurstShell, {112, 64, 73, 13}, "炸裂弾 0", "burst_shell"),
    readout(W::TurnReadout, 200, 16, "ターン 1", "turn_readout", "ターン", true),
    readout(W::DurabilityReadout, 200, 32, "耐久", "durability_readout", "耐久"),
    readout(W::FuelReadout, 200, 48, "燃料", "fuel_readout", "燃料"),
    readout(W::SpeedReadout, 200, 64, "船速", "speed_readout", "船速"),
    readout(W::ScoreReadout, 272, 16, "得点 0", "score_readout", "得点", true),
    readout(W::PowerReadout, 272, 32, "威力", "power_readout", "威力"),
    readout(W::RangeReadout, 272, 48, "射程", "range_readout", "射程"),
    readout(W::GunsReadout, 272, 64, "砲数", "guns_readout", "砲数"),
    button(W::StartOver, W::ControlPanel, {344, 16, 65, 25}, "最初から", "start_over"),
    button(W::Quit, W::ControlPanel, {344, 48, 65, 25}, "終了", "quit"),
}};

// The pairs keep RefitItem's order, because buy_button_for indexes by the item; item_bought_by
// scans them instead.
constexpr std::array<std::pair<Widget, RefitItem>, kRefitItems> kBuyButtons{{
    {W::BuyDurability, RefitItem::Durability},
    {W::BuyPower, RefitItem::Power},
    {W::BuyRange, RefitItem::Range},
    {W::BuySpeed, RefitItem::Speed},
    {W::BuyGun, RefitItem::Gun},
    {W::BuyFuel, RefitItem::Fuel},
    {W::BuySwallowShell, RefitItem::SwallowShell},
    {W::BuyBurstShell, RefitItem::BurstShell},
    {W::BuyRepairKit, RefitItem::RepairKit},
    {W::BuyBooster, RefitItem::Booster},
}};

}  // namespace

std::span<const WidgetPlan> window_layout() { return kLayout; }

const WidgetPlan& plan_of(Widget widget) { return kLayout[index_of(widget)]; }

// Frames and the battle area are the kinds that hold other widgets.
bool is_container(Widget widget) {
    const WidgetKind kind = plan_of(widget).kind;
    return kind == WidgetKind::Frame || kind == WidgetKind::BattleArea;
}

// NextStage, ConfirmPurchase and every other widget outside the table give nullopt.
std::optional<RefitItem> item_bought_by(Widget widget) {
    for (const auto& [button, item] : kBuyButtons)
        if (button == widget) return item;
    return std::nullopt;
}

// This is correct only while kBuyButtons is in RefitItem order.
Widget buy_button_for(RefitItem item) { return kBuyButtons[index_of(item)].first; }

// Normal, and any value the switch does not list, falls through to the normal option.
Widget option_for(ShellKind kind) {
    switch (kind) {
        case ShellKind::Swallow:
            return W::SwallowShell;
        case ShellKind::Burst:
            return W::BurstShell;
        case ShellKind::Normal:
            break;
    }
    return W::NormalShell;
}

// Each character is counted once, by its lead byte: a byte below 0x80 adds the narrow width, and a
// lead byte of 0xC0 or above adds the wide width. Continuation bytes (0x80–0xBF) add nothing. For
// example, "得点 0" gives two wide and two narrow widths.
int label_width(std::string_view text) {
    int width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A character's first byte: ASCII is narrow, anything else wide.
        if (byte < 0x80)
            width += kLabelNarrowWidth;
        else if (byte >= 0xC0)
            width += kLabelWideWidth;
    }
    return width;
}

}  // namespace cirrovane
