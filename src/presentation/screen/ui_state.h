#pragma once

#include <optional>

#include "battle/reach.h"
#include "layout/window_layout.h"
#include "screen/battle_scene.h"
#include "screen/captions.h"
#include "screen/message_box.h"

namespace cirrovane {

// What the player is doing and what the screen keeps of it, apart from the
// game itself: the prompt, the order preview, the refit description on show.
struct UiState {
    OrderPrompt prompt = OrderPrompt::Move;

    // The order preview: a blue line to where the ship would go with the move
    // ghost there, or a red line along the aim. The ghost stays where the
    // move preview left it while the firing direction is chosen.
    struct Line {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Tint tint = Tint::Black;
        friend bool operator==(Line, Line) = default;
    } line;
    float ghost_left = 0, ghost_top = 0;
    bool ghost_shown = false;

    // Where the keyboard points in the battle area, always inside it. The
    // mouse moves it too, and it goes back to the player's ship whenever the
    // game waits for a move order anew.
    Point cursor;
    unsigned cursor_homed = 0;  // how often it went back to the ship

    // While a finger aims: where its sight stands, and the preview and the
    // cursor as they were before it came down, to go back to if it gives no
    // order.
    struct Aiming {
        Point sight;
        Line line;
        float ghost_left = 0, ghost_top = 0;
        bool ghost_shown = false;
        Point cursor;
        friend bool operator==(const Aiming&, const Aiming&) = default;
    };
    std::optional<Aiming> aiming;

    // The refit description: its first words, an item as it was offered
    // (with the price it had then), or nothing after a purchase.
    enum class Description : std::uint8_t { AtStart, Item, Blank };
    Description description = Description::AtStart;
    RefitItem described_item = RefitItem::Durability;
    whole described_price = 0;
    bool confirm_shown = false;

    BattleScene scene;

    // The box on screen, if any, and what a Yes to it will do: save, replace
    // a save another copy of the game made meanwhile, load the kept save, or
    // load a file the player picked.
    std::optional<MessageBox> box;
    enum class Question : std::uint8_t { Save, Replace, Load, LoadFile };
    std::optional<Question> question;

    friend bool operator==(const UiState&, const UiState&) = default;
};

// On the battle screen, waiting for the move or the attack order: the only
// time a click, a key or the pointer in the battle area means anything. While
// a turn plays the panel still shows the phase it began in, so the prompt
// tells.
inline bool awaiting_order(const GameState& state, const UiState& ui) {
    return state.screen == Screen::Battle &&
           (state.phase == Phase::Move || state.phase == Phase::Attack) &&
           ui.prompt != OrderPrompt::Acting;
}

}  // namespace cirrovane
