/*
 * Turns a GameState or a ScreenModel into text and a 64-bit hash of that text. Writer appends each
 * value as one token followed by a space: integral values in decimal, floats as eight hex digits
 * of their bits, and strings in double quotes. Free operator<< overloads for Ship, Sprite and
 * PlacedText build on Writer's members, so that both dump functions list their fields in a fixed
 * order. fingerprint then hashes the text byte by byte.
 */
#include "dump.h"

#include <cstdio>
#include <cstring>

namespace cirrovane::replay {

namespace {

class Writer {
  public:
    // Labels are appended bare, so each label string carries its own trailing space or newline.
    Writer& operator<<(const char* label) {
        text_ += label;
        return *this;
    }
    Writer& operator<<(long long v) {
        text_ += std::to_string(v);
        text_ += ' ';
        return *this;
    }
    // For example, 1.0f has the bits 0x3f800000 and is written as "3f800000 ". The 16-byte buffer
    // holds eight digits, the space and the terminator.
    Writer& operator<<(float v) {
        char bits[16];
        // A copy of the bits rather than std::bit_cast, which the WebAssembly
        // build's library does not have yet.
        std::uint32_t raw = 0;
        std::memcpy(&raw, &v, sizeof raw);
        std::snprintf(bits, sizeof bits, "%08x ", static_cast<unsigned>(raw));
        text_ += bits;
        return *this;
    }
    Writer& operator<<(const std::string& s) {
        text_ += '"';
        text_ += s;
        text_ += "\" ";
        return *this;
    }
    // Enums, bools, whole, int and unsigned values all go through the long long overload, so every
    // integral value prints in the same decimal form whatever its type.
    template <class Enum>
    requires std::is_enum_v<Enum> Writer& operator<<(Enum e) {
        return *this << static_cast<long long>(e);
    }
    Writer& operator<<(bool b) { return *this << static_cast<long long>(b); }
    Writer& operator<<(whole w) { return *this << static_cast<long long>(w); }
    Writer& operator<<(int i) { return *this << static_cast<long long>(i); }
    Writer& operator<<(unsigned u) { return *this << static_cast<long long>(u); }

    // This is rvalue-qualified, so the text can be moved out only from a Writer that is about to
    // be discarded, as in std::move(w).text().
    std::string text() && { return std::move(text_); }

  private:
    std::string text_;
};

Writer& operator<<(Writer& w, const Ship& s) {
    w << "ship " << s.x << s.y << s.width << s.height << s.speed << s.range << s.power
      << s.durability << s.guns << s.fuel << s.damage << s.bounty << s.dest_x << s.dest_y << s.aim
      << s.hull << s.sank;
    // Every shell slot is written, whether live or not, so a shell's position in the line still
    // identifies its gun.
    for (const Shell& shell : s.shells)
        w << "shell " << shell.x << shell.y << shell.vx << shell.vy << shell.live;
    return w << "\n";
}

Writer& operator<<(Writer& w, const Sprite& s) {
    return w << "sprite " << s.picture << s.left << s.top << s.width << s.height << s.shown;
}

Writer& operator<<(Writer& w, const PlacedText& t) {
    return w << "text " << t.text << t.left << t.top << t.shown;
}

}  // namespace

std::string dump(const GameState& state) {
    Writer w;
    for (const Ship& ship : state.ships)
        w << ship;
    w << "enemies " << state.enemy_count << "score " << state.score << "stocks "
      << state.swallow_shells << state.burst_shells << state.repair_kits << state.boosters
      << state.booster_armed << "shells " << state.chosen_shell << state.volley_shell << "unharmed "
      << state.unharmed << "stage " << state.stage << "turn " << state.turn << "phase "
      << state.phase << "screen " << state.screen << "selected "
      << (state.selected_item ? static_cast<int>(*state.selected_item) : -1) << "prices ";
    for (whole price : state.price)
        w << price;
    w << "bought ";
    for (whole bought : state.bought)
        w << bought;
    w << "frame " << state.frame_ms << "\n";
    return std::move(w).text();
}

std::string dump(const ScreenModel& screen) {
    Writer w;
    for (const WidgetState& widget : screen.widgets)
        w << "widget " << widget.caption << widget.tint << widget.shown << widget.checked
          << widget.spoken_name << widget.spoken_description << "\n";
    const BattleAreaModel& area = screen.battle;
    for (const Sprite& ship : area.ships)
        w << ship;
    w << "\norder ";
    for (const auto slot : area.ship_order)
        w << static_cast<int>(slot);
    w << "\nghost " << area.ghost << "\n";
    for (const Sprite& shell : area.shells)
        w << shell;
    w << "\nblast " << area.blast << "\n";
    for (const PlacedText& label : area.ship_labels)
        w << label;
    w << "\npreview " << area.preview.x1 << area.preview.y1 << area.preview.x2 << area.preview.y2
      << area.preview.tint << "\ndamage " << area.damage << "\nboard " << area.board << "\ncursor "
      << area.cursor.x << area.cursor.y << area.cursor.shown << "\nfleets " << area.fleet_placed
      << "keys " << area.keys_home << "\nspeed "
      << (screen.speed_checked ? static_cast<int>(*screen.speed_checked) : -1) << "\n";
    // A box line is written only when a box is present, so a screen without a box adds no line.
    if (screen.box)
        w << "box " << screen.box->title << screen.box->text << screen.box->icon
          << screen.box->question << "\n";
    return std::move(w).text();
}

std::uint64_t fingerprint(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // Casting to unsigned char makes bytes above 0x7f, such as those in UTF-8 captions, hash
        // the same whether char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace cirrovane::replay
