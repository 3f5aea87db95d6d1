#pragma once

#include "screen/draw_list.h"

namespace cirrovane::web {

// The battle area: a canvas that paints the presentation's draw list. Its
// backing store has whole device pixels per pixel of the game, and pictures
// are scaled by nearest neighbour, so a sprite is its picture exactly, each
// pixel a square of the page's scale.
class BattleCanvas {
  public:
    // Wires the canvas's pointer, touch, key and focus events to the game.
    void attach();

    void render(const BattleAreaModel& model);
    // The backing store at `scale` device pixels per pixel of the game,
    // shown in a box of the page's pixels, with a strip under it where a
    // finger still aims. Called after each placing of the page's controls.
    void set_scale(int scale, int width, int height, int strip);
    // The pictures and the font have arrived: the area can be drawn as it is.
    void set_ready();
    void set_focused(bool focused);
    bool focused() const { return focused_; }
    // How many times the area has been painted, for the page's probes.
    unsigned paints() const { return paints_; }
    // The list as last painted.
    const DrawList& painted() const { return painted_; }

  private:
    void paint();

    BattleAreaModel model_;
    DrawList list_;
    DrawList painted_;
    bool have_model_ = false;
    int scale_ = 0;
    bool ready_ = false;
    bool focused_ = false;
    bool stale_ = true;  // something besides the list changed since the last paint
    unsigned paints_ = 0;
};

}  // namespace cirrovane::web
