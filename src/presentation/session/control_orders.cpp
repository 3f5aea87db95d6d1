/*
 * Turns a pressed control or a chosen menu item into what it asks for. A control is checked first
 * as a refit item's buy button, then as a shell option, then by name. A menu item becomes a
 * MenuOrder: either an Input for the game, or a zoom or import order that the window handles
 * itself.
 */
#include "session/control_orders.h"

namespace cirrovane {

std::optional<Input> order_of(Widget control) {
    // A refit button buys its item; item_bought_by gives nothing for any other control.
    if (const std::optional<RefitItem> item = item_bought_by(control)) return Buy{*item};
    // Each shell kind's option chooses that kind.
    for (ShellKind kind : kShellKinds)
        if (option_for(kind) == control) return ChooseShell{kind};
    switch (control) {
        case Widget::ConfirmPurchase:
            return ConfirmPurchase{};
        case Widget::NextStage:
            return NextStage{};
        case Widget::UseBooster:
            return UseBooster{};
        case Widget::UseRepairKit:
            return UseRepairKit{};
        case Widget::StartOver:
            return StartOver{};
        case Widget::Quit:
            return QuitGame{};
        // Controls that only show give no order.
        default:
            return std::nullopt;
    }
}

MenuOrder order_of(MenuItem item) {
    using I = MenuItem;
    using S = AnimationSpeed;
    switch (item) {
        case I::StartOver:
            return Input{StartOver{}};
        case I::Load:
            return Input{LoadGame{}};
        case I::Save:
            return Input{SaveGame{}};
        case I::Export:
            return Input{ExportSave{}};
        case I::Import:
            // Import, the zoom factors and the zoom steps go to the window, so they are not
            // wrapped in Input.
            return ImportSave{};
        case I::Quit:
            return Input{QuitGame{}};
        case I::SpeedSlow:
            return Input{ChooseSpeed{S::Slow}};
        case I::SpeedRatherSlow:
            return Input{ChooseSpeed{S::RatherSlow}};
        case I::SpeedNormal:
            return Input{ChooseSpeed{S::Normal}};
        case I::SpeedRatherFast:
            return Input{ChooseSpeed{S::RatherFast}};
        case I::SpeedFast:
            return Input{ChooseSpeed{S::Fast}};
        case I::Zoom1:
            return ChooseZoom{1};
        case I::Zoom2:
            return ChooseZoom{2};
        case I::Zoom3:
            return ChooseZoom{3};
        case I::Zoom4:
            return ChooseZoom{4};
        case I::ZoomIn:
            return StepZoom{+1};
        case I::ZoomOut:
            return StepZoom{-1};
    }
    return Input{StartOver{}};  // not reached: the switch names every item
}

}  // namespace cirrovane
