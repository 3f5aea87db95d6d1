#pragma once

#include <cstdint>

namespace cirrovane {

// The battle area's input as a front end receives it, before it is an order.

// A pointer over the battle area: a mouse previews as it moves and orders
// where it is pressed; a finger (or a pen) previews while it is down and
// orders where it is lifted.
enum class PointerEvent : std::uint8_t { Moved, Down, Up, Cancelled };
inline constexpr int kPointerEvents = 4;
enum class PointerKind : std::uint8_t { Mouse, Finger };
inline constexpr int kPointerKinds = 2;

// Keys with the battle area focused: an arrow moves the cursor a step, or a
// leap with Shift; Enter or Space gives the order where it stands.
enum class BattleKey : std::uint8_t { Left, Right, Up, Down, Order };
inline constexpr int kBattleKeys = 5;
inline constexpr int kCursorStep = 1;
inline constexpr int kCursorLeap = 10;

// A key held down repeats, as a keyboard sends it. The sight's moves and the
// view's steps go on with the repeats; whatever else a key does (an order, a
// control pressed, a box answered, a menu's command) it does for the press
// alone, so that a key held a moment too long does nothing nobody asked for.
enum class KeyUse : std::uint8_t {
    MoveSight,
    StepView,
    GiveOrder,
    PressControl,
    AnswerBox,
    Command
};
constexpr bool acts_when_repeated(KeyUse use) {
    return use == KeyUse::MoveSight || use == KeyUse::StepView;
}

}  // namespace cirrovane
