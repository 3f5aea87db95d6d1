#pragma once

#include <optional>
#include <variant>

#include "layout/menu_table.h"
#include "layout/window_layout.h"
#include "session/input.h"

namespace cirrovane {

// What pressing a control of the window asks of the game: a button's order,
// or the shell an option chooses. Nothing for a control that only shows.
std::optional<Input> order_of(Widget control);

// What the menus ask of the window rather than of the game: the view's
// factor, and a file of the player's to load a save from.
struct ChooseZoom {
    int zoom = 1;
};
struct StepZoom {
    int by = 1;  // one factor larger (+1) or smaller (-1)
};
struct ImportSave {};
using MenuOrder = std::variant<Input, ChooseZoom, StepZoom, ImportSave>;

// What choosing a menu item, or pressing its key, asks for.
MenuOrder order_of(MenuItem item);

}  // namespace cirrovane
