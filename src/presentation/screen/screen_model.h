#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "layout/window_layout.h"
#include "screen/message_box.h"
#include "screen/pictures.h"
#include "state/game_state.h"

namespace cirrovane {

struct Sprite {
    Picture picture = Picture::Enemy;
    float left = 0, top = 0;
    int width = 0, height = 0;
    bool shown = false;
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

// A caption drawn in the battle area at its top-left corner.
struct PlacedText {
    std::string text;
    float left = 0, top = 0;
    bool shown = false;
    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

struct PreviewLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Tint tint = Tint::Black;
    friend bool operator==(const PreviewLine&, const PreviewLine&) = default;
};

// The keyboard's cursor, a small crosshair centred on the pixel an order
// would go to. Shown while the game waits for an order.
struct Crosshair {
    float x = 0, y = 0;
    bool shown = false;
    friend bool operator==(Crosshair, Crosshair) = default;
};

// Everything drawn in the battle area, bottom first as listed.
struct BattleAreaModel {
    std::array<Sprite, kShipSlots> ships;
    // The slots in the order their ships, and then their labels, are drawn,
    // bottom first: the escorts from the last slot up, the flagship, and the
    // player's ship on top, so that an enemy steering onto it never hides it.
    std::array<int, kShipSlots> ship_order{5, 4, 3, 2, 1, 0};
    Sprite ghost;  // where the move order would take the player
    std::array<Sprite, std::size_t{kShipSlots} * kMostGuns> shells;
    Sprite blast;
    // Black; each beside its ship, or a label's height above (else below) it
    // where beside it would cover a label drawn above it.
    std::array<PlacedText, kShipSlots> ship_labels;
    PreviewLine preview;
    PlacedText damage;  // red, in the damage style
    PlacedText board;   // centred, in the board style
    Crosshair cursor;   // on top of everything, while the area has the focus
    Crosshair sight;    // where a finger aims, while it is down
    // Goes up whenever a fleet is placed: the enemy pictures are read again,
    // so a picture a player has replaced shows from the next stage on.
    unsigned fleet_placed = 0;
    // Goes up whenever the game waits for a move order anew: at a new game,
    // after a turn, a load or on a new stage. The battle area then takes the
    // keyboard's focus, so that the keys start where play starts.
    unsigned keys_home = 0;
    friend bool operator==(const BattleAreaModel&, const BattleAreaModel&) = default;
};

// What one control shows.
struct WidgetState {
    std::string caption;
    Tint tint = Tint::Black;
    bool shown = true;
    bool checked = false;  // a shell option's selection
    // What a screen reader says of it: its caption, or its role while the
    // caption is empty; and a warning when the panel warns in red.
    std::string spoken_name;
    std::string spoken_description;
    friend bool operator==(const WidgetState&, const WidgetState&) = default;
};

// The whole window as it should look now.
struct ScreenModel {
    std::array<WidgetState, kWidgets> widgets;
    BattleAreaModel battle;
    std::optional<AnimationSpeed> speed_checked;
    // A question or a message over the window, waiting for its answer.
    std::optional<MessageBox> box;

    WidgetState& operator[](Widget w) { return widgets[index_of(w)]; }
    const WidgetState& operator[](Widget w) const { return widgets[index_of(w)]; }
    friend bool operator==(const ScreenModel&, const ScreenModel&) = default;
};

}  // namespace cirrovane
