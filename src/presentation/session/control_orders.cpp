#include "session/control_orders.h"

namespace cirrovane {

std::optional<Input> order_of(Widget control) {
    if (const std::optional<RefitItem> item = item_bought_by(control)) return Buy{*item};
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
        default:
            return std::nullopt;
    }
}

}  // namespace cirrovane
