#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace cirrovane {

// The whole window at one to kMostZoom times its size (the view menu), and
// how far a screen allows it. A front end measures the room its screen
// gives and the window's size at a factor, in whatever unit suits it (the
// desktop's device-independent pixels, frame and all; the browser's device
// pixels), and stores the factor to remember; the choices are made here.

inline constexpr int kMostZoom = 4;

struct Room {
    int width = 0, height = 0;
    friend bool operator==(Room, Room) = default;
};

// A factor remembered as text, as both front ends keep it: one digit, 1 to
// kMostZoom. Anything else is no choice at all.
std::optional<int> zoom_from_text(std::string_view text);

// The largest factor at which the window, `size_at(zoom)`, fits the room; 0
// when not even 1× does.
int largest_fitting_zoom(Room room, const std::function<Room(int zoom)>& size_at);

// The factor of a first start: the largest at which a window of `at_one` at
// 1× takes at most two thirds of the room's width and height; 1 when even
// that does not fit.
int first_zoom(Room room, Room at_one);

class ViewZoom {
  public:
    // `remembered`: the player's choice at an earlier start, if any. `first`:
    // the factor a first start shows, or none to fill the room as far as
    // whole pixels allow.
    ViewZoom(std::optional<int> remembered, std::optional<int> first);

    // The room changed (a resize, another screen, another density): the
    // largest factor that fits it now, 0 for none (which a window that opens
    // at a factor takes for 1: it shows all the same). Nothing is remembered:
    // the player's choice still holds on a larger screen.
    void fit(int largest);
    int largest() const { return largest_; }

    // The factor the window is drawn at, which the view menu checks: the one
    // chosen, else the first start's, never past the largest that fits.
    // Nothing when the room decides: no factor fits, or none was chosen and a
    // first start fills the room.
    std::optional<int> shown() const;
    // The view menu offers every factor but enables only those that fit, and
    // 1× always: the game shows all the same.
    bool offered(int zoom) const;

    // A factor chosen, or one step larger or smaller than the one shown (from
    // the largest that fits when the room decides), as far as the room
    // allows. Returns the factor now shown, which is worth remembering.
    int choose(int zoom);
    int step(int by);

  private:
    std::optional<int> chosen_;
    std::optional<int> first_;
    int largest_;
};

}  // namespace cirrovane
