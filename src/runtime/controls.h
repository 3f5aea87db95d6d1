#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace cirrovane {

struct Form1;

// The window's controls as the rules see them: plain values, addressed by the
// names the rules use. The Qt view builds its widgets from this model, forwards
// events to the handlers stored here and shows the model after every handler
// and at every pause. Handlers are plain function pointers so that a copy of
// the model never holds on to another window.

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kSkyColour{224, 240, 255};

// An empty family means the window system's default font.
struct Font {
    std::string family;
    float points = 0;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const Font&, const Font&) = default;
};

// The container a control sits in; positions are relative to it.
enum class Parent { Form, Sky, Picture1, Shipablup, Frame2 };

using ClickHandler = void (*)(Form1&);
using IndexedClickHandler = void (*)(Form1&, int index);
using MouseHandler = void (*)(Form1&, int button, int shift, float x, float y);

struct Control {
    std::string name;
    Parent parent = Parent::Form;
    float left = 0, top = 0;
    float width = 0, height = 0;
    bool visible = true;

    friend bool operator==(const Control&, const Control&) = default;
};

struct Image : Control {
    std::string picture;  // a key from Services::load_picture or a built-in one

    friend bool operator==(const Image&, const Image&) = default;
};

enum class Align { Left, Centre };

struct Label : Control {
    std::string caption;  // line breaks are "\r\n"
    Rgb fore_color = kBlack;
    Font font;
    Align align = Align::Left;
    bool auto_size = true;  // width and height follow the text
    bool word_wrap = false;
    bool enabled = true;

    friend bool operator==(const Label&, const Label&) = default;
};

struct Frame : Control {
    std::string caption;
    Font font;

    friend bool operator==(const Frame&, const Frame&) = default;
};

struct PictureBox : Control {
    Rgb back_color = kSkyColour;
    MouseHandler mouse_down = nullptr;
    MouseHandler mouse_move = nullptr;

    friend bool operator==(const PictureBox&, const PictureBox&) = default;
};

struct Line {
    std::string name;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb border_color = kBlack;
    int border_width = 1;

    friend bool operator==(const Line&, const Line&) = default;
};

struct Button : Control {
    std::string caption;
    ClickHandler click = nullptr;

    friend bool operator==(const Button&, const Button&) = default;
};

struct OptionButton : Control {
    std::string caption;
    bool value = false;

    friend bool operator==(const OptionButton&, const OptionButton&) = default;
};

struct MenuItem {
    std::string name;
    std::string caption;
    bool checked = false;
    ClickHandler click = nullptr;
    IndexedClickHandler indexed_click = nullptr;  // for the members of a control array
    int index = 0;

    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

// A control array indexed First..Last, as the rules number it.
template <class T, int First, int Last>
class ControlArray {
  public:
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;

    T& operator()(int i) { return items_.at(static_cast<std::size_t>(i - First)); }
    const T& operator()(int i) const { return items_.at(static_cast<std::size_t>(i - First)); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const ControlArray&, const ControlArray&) = default;

  private:
    std::array<T, Last - First + 1> items_{};
};

struct Controls {
    std::string caption;  // the window's title
    float client_width = 0, client_height = 0;
    std::string icon;  // picture key

    // Menus.
    std::string dat_caption, sokudo_caption;
    MenuItem restartgame, loaddata, savedata;
    ControlArray<MenuItem, 0, 4> speed;

    // The battle frame and its picture box.
    Frame sky;
    PictureBox Picture1;
    Label dmgview;
    Image bomb;
    ControlArray<Image, 1, 30> ball;
    Label gameover;
    Line Line1;
    ControlArray<Image, 0, 5> ship;
    Image ship2;  // the ghost of the move preview
    ControlArray<Label, 0, 5> shipno2;

    // The refit frame.
    Frame shipablup;
    Button hienup, sakuup, boostup, repkitup, hpup, fuelup, spdup, shipablup_close, powup, rngup,
        gunup, kettei;
    Label enhanscap;

    // The bottom panel.
    Frame Frame2;
    Button boostuse, repairkit;
    Label Label1;
    ControlArray<OptionButton, 0, 2> bullet;
    IndexedClickHandler bullet_click = nullptr;
    Label turnview, view_hp, view_fuel, view_spd, shippntview, view_pow, view_rng, view_gun;
    Button restartbutton, game_endbutton;

    friend bool operator==(const Controls&, const Controls&) = default;
};

}  // namespace cirrovane
