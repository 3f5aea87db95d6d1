#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "screen/look.h"
#include "screen/screen_model.h"

namespace cirrovane {

// The battle area as a front end paints it: its sky, then a list of shapes in
// pixels of the game, bottom first. A front end paints the list as it stands
// and knows nothing of what each shape is in the game.

// A picture at its own size from its top-left corner, cut to the box.
struct DrawPicture {
    Picture picture = Picture::Enemy;
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(DrawPicture, DrawPicture) = default;
};

// Text from its top-left corner, a line under another, each line's top where
// the one above ends; a centred line is centred on the widest.
struct DrawText {
    std::string text;  // lines broken by "\n"
    int left = 0, top = 0;
    Font font;
    Rgb colour;
    bool centred = false;
    friend bool operator==(const DrawText&, const DrawText&) = default;
};

// A straight line `width` pixels wide with flat ends: one whose ends meet
// draws nothing.
struct DrawLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 1;
    Rgb colour;
    friend bool operator==(DrawLine, DrawLine) = default;
};

// A box of whole pixels in one colour.
struct FillBox {
    int left = 0, top = 0, width = 0, height = 0;
    Rgb colour;
    friend bool operator==(FillBox, FillBox) = default;
};

using Shape = std::variant<DrawPicture, DrawText, DrawLine, FillBox>;

struct DrawItem {
    // What the shape stands for, the same from one frame to the next, so that
    // a front end repainting only what changed can tell what moved. Below
    // kDrawKeys.
    std::uint16_t key = 0;
    Shape shape;
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};
inline constexpr std::size_t kDrawKeys = 55;
// The keys of a ship's picture and of its label, for whoever reads a list
// back rather than painting it.
std::uint16_t ship_key(int slot);
std::uint16_t label_key(int slot);

struct DrawList {
    Rgb background = kSkyColour;
    std::vector<DrawItem> items;  // bottom first
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

// The keyboard's cursor is a crosshair of four arms around the pixel it points
// at, which stays clear so that what lies under it shows. An arrow key moves
// it a step, or a leap with Shift.
inline constexpr int kCrosshairReach = 5;
inline constexpr int kCrosshairGap = 2;

// The area as the model shows it. `focused`: whether the area has the
// keyboard's focus, which it shows by an outline, and only then the keys'
// crosshair; a finger's sight shows as the same crosshair while it aims. `out` keeps its memory
// from frame to frame.
void draw_battle_area(const BattleAreaModel& model, bool focused, DrawList& out);

}  // namespace cirrovane
