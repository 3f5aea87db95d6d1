#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "state/game_state.h"

namespace cirrovane {

inline constexpr const char* kWindowTitle = "Cirrovane";
// The window's client area under its menu bar, in pixels.
inline constexpr int kClientWidth = 433;
inline constexpr int kClientHeight = 313;

// A place in pixels of the container. A width of 0 lets a label size itself
// to its text.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(Box, Box) = default;
};

// The battle area's Japanese gothic face, or the desktop's own.
enum class Face : std::uint8_t { Desktop, Gothic };

// The window's usual text: 9 pt at 96 dpi, the size the layout was drawn for.
inline constexpr int kDefaultTextPixels = 12;

struct TextStyle {
    Face face = Face::Desktop;
    float points = 0;  // 0: the window's usual size
    bool bold = false;
    bool italic = false;
    friend bool operator==(TextStyle, TextStyle) = default;
};

enum class Tint : std::uint8_t { Black, Red, Blue };

enum class Widget : std::uint8_t {
    BattleFrame,
    BattleArea,
    RefitPanel,
    BuySwallowShell,
    BuyBurstShell,
    BuyBooster,
    BuyRepairKit,
    BuyDurability,
    BuyFuel,
    BuySpeed,
    NextStage,
    BuyPower,
    BuyRange,
    BuyGun,
    ConfirmPurchase,
    ItemDescription,
    ControlPanel,
    UseBooster,
    UseRepairKit,
    OrderPrompt,
    NormalShell,
    SwallowShell,
    BurstShell,
    TurnReadout,
    DurabilityReadout,
    FuelReadout,
    SpeedReadout,
    ScoreReadout,
    PowerReadout,
    RangeReadout,
    GunsReadout,
    StartOver,
    Quit,
};
inline constexpr std::size_t kWidgets = 33;

enum class WidgetKind : std::uint8_t { Frame, BattleArea, Button, Label, ShellOption };

// One control of the window as it stands when the game starts.
struct WidgetPlan {
    Widget widget;
    WidgetKind kind;
    Widget parent;  // the container; a frame's parent is itself (the client area)
    Box box;
    const char* caption;  // the caption at start
    TextStyle style{};
    Tint tint = Tint::Black;
    bool centred = false;
    bool wraps = false;
    // How tests and assistive technology find it, and what a screen reader
    // calls it while its caption is empty.
    const char* object_name = "";
    const char* spoken_when_empty = "";
};

// Every control, in the order they are made: containers before what they hold.
std::span<const WidgetPlan> window_layout();
const WidgetPlan& plan_of(Widget widget);
bool is_container(Widget widget);

// What the refit buttons buy, and the item a buy button offers.
std::optional<RefitItem> item_bought_by(Widget widget);
Widget buy_button_for(RefitItem item);

// The shell kinds, in the order of their options, and the option of each.
inline constexpr ShellKind kShellKinds[] = {ShellKind::Normal, ShellKind::Swallow,
                                            ShellKind::Burst};
Widget option_for(ShellKind kind);

// The battle area's things (the area's own size is the rules'): their sizes,
// and the board's place.
inline constexpr int kShellSize = 7;
inline constexpr int kBlastSize = 16;
inline constexpr int kGhostSize = 16;
inline constexpr float kBoardLeft = 160, kBoardTop = 96;
inline constexpr TextStyle kBoardStyle{Face::Gothic, 15.75f, false, true};
inline constexpr TextStyle kDamageStyle{Face::Gothic, 9.75f, true, false};
inline constexpr int kPreviewLineWidth = 2;

// A ship label's box, for keeping labels apart where ships overlap. The
// presentation has no fonts: it takes the window's usual face (12 pixels, 9 pt
// at 96 dpi) at its widest, a line 15 pixels high, a digit or a sign at most
// 8 pixels wide and a mark such as "▲" at most 12. The desktop's tests hold
// its real font to these.
inline constexpr int kLabelHeight = 15;
inline constexpr int kLabelNarrowWidth = 8;
inline constexpr int kLabelWideWidth = 12;
int label_width(std::string_view text);
inline constexpr const char* kBattleAreaName = "戦闘空域";

}  // namespace cirrovane
