// Soak play: a random player drives a real game session with every kind of
// input, for thousands of turns over many seeds, plays each turn back a frame
// at a time as the window does, and checks the whole game after every input
// and every frame. Nothing here knows the expected outcome of a turn; it
// checks what must hold whatever happens, so that saturation at high stages,
// odd clicks, hand-made save files, input in the middle of a turn and quitting
// mid-turn cannot leave the game in a state that no rule allows.
//
// By default each game plays CIRROVANE_SOAK_TURNS = 120 turns and each test
// plays CIRROVANE_SOAK_GAMES = 16 games, which takes a few seconds in a Debug
// build. Set them higher for a long soak, e.g.
//   CIRROVANE_SOAK_TURNS=5000 CIRROVANE_SOAK_GAMES=200 ./soak_tests
// A failure names its seed; CIRROVANE_SOAK_SEED=<seed> replays that game alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "battle/volley.h"
#include "savefile/save_file.h"
#include "screen/captions.h"
#include "scripted_host.h"
#include "session/game_session.h"
#include "watchdog.h"

namespace cirrovane::testing {
namespace {

int env_int(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::max(1, std::atoi(text));
}

constexpr int kDefaultTurns = 120;
constexpr int kDefaultGames = 16;

struct Settings {
    int turns = env_int("CIRROVANE_SOAK_TURNS", kDefaultTurns);
    int games = env_int("CIRROVANE_SOAK_GAMES", kDefaultGames);
    std::optional<unsigned> only_seed =
        std::getenv("CIRROVANE_SOAK_SEED") != nullptr
            ? std::optional<unsigned>(static_cast<unsigned>(env_int("CIRROVANE_SOAK_SEED", 1)))
            : std::nullopt;
};

// A straight volley from a ship with a range of 1 takes some 21000 frames;
// far beyond that, a turn is taken never to end.
constexpr std::size_t kMostFramesInOneTurn = 200000;

// ---------------------------------------------------------------------------
// What a save file may hold, written from the rules of the game and apart from
// the game's reader and writer: the soak decides by this table alone whether a
// load must succeed, what it must restore and what a save must write.

struct SavedLine {
    long least, most;
    whole (*field)(const GameState&);
};

whole bought(const GameState& s, RefitItem item) { return s.bought[index_of(item)]; }

const SavedLine kSavedLines[] = {
    {1, 32767, [](const GameState& s) { return s.stage; }},
    {1, 32767, [](const GameState& s) { return player(s).durability; }},
    {0, 32767, [](const GameState& s) { return player(s).power; }},
    {0, 32767, [](const GameState& s) { return player(s).speed; }},
    {1, 32767, [](const GameState& s) { return player(s).range; }},
    {1, 5, [](const GameState& s) { return player(s).guns; }},
    {0, 32767, [](const GameState& s) { return player(s).fuel; }},
    {0, 32767, [](const GameState& s) { return s.swallow_shells; }},
    {0, 32767, [](const GameState& s) { return s.burst_shells; }},
    {0, 32767, [](const GameState& s) { return s.repair_kits; }},
    {0, 32767, [](const GameState& s) { return s.boosters; }},
    {0, 32767, [](const GameState& s) { return s.score; }},
    {0, 32767, [](const GameState& s) { return bought(s, RefitItem::Durability); }},
    {0, 32767, [](const GameState& s) { return bought(s, RefitItem::Power); }},
    {0, 32767, [](const GameState& s) { return bought(s, RefitItem::Speed); }},
    {0, 32767, [](const GameState& s) { return bought(s, RefitItem::Range); }},
    {0, 32767, [](const GameState& s) { return bought(s, RefitItem::Gun); }},
};
constexpr std::size_t kLines = std::size(kSavedLines);
using SavedValues = std::array<long, kLines>;

// The file a save of this game must write: one number per line, CR LF.
std::string save_text(const GameState& state) {
    std::string text;
    for (const SavedLine& line : kSavedLines)
        text += std::to_string(line.field(state)) + "\r\n";
    return text;
}

// The values a load must restore from this file, or nothing when it must
// refuse it. A file is at most 4096 bytes; a byte order mark in front, CR LF
// or LF line ends, spaces and tabs around a number, and anything after the
// last line are a player's editor's doing and are allowed.
std::optional<SavedValues> values_in(std::string text) {
    if (text.size() > 4096) return std::nullopt;
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    std::istringstream in(text);
    SavedValues values{};
    for (std::size_t i = 0; i < kLines; ++i) {
        std::string line;
        if (!std::getline(in, line)) return std::nullopt;
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) return std::nullopt;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        const bool negative = line.starts_with('-');
        std::string digits = line.substr(negative ? 1 : 0);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        if (digits.size() > 5) return std::nullopt;
        values[i] = (negative ? -1 : 1) * std::stol(digits);
        if (values[i] < kSavedLines[i].least || values[i] > kSavedLines[i].most)
            return std::nullopt;
    }
    return values;
}

// The file with line n (0-based) replaced; the file is one of the game's own.
std::string with_line(const std::string& text, std::size_t n, const std::string& value) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < n; ++i)
        begin = text.find('\n', begin) + 1;
    return text.substr(0, begin) + value + text.substr(text.find('\r', begin));
}

// ---------------------------------------------------------------------------
// Save files a player might load besides the game's own.

SaveRecord record(whole stage, whole durability, whole power, whole speed, whole range, whole guns,
                  whole fuel, whole stock, whole score, whole bought) {
    return {stage, durability, power, speed,  range,  guns,   fuel,   stock, stock,
            stock, stock,      score, bought, bought, bought, bought, bought};
}

std::string with_lf(std::string text) {
    std::erase(text, '\r');
    return text;
}

const std::vector<std::string>& hand_made_files() {
    static const std::vector<std::string> files = [] {
        const SaveRecord maxed = record(kWholeMax, kWholeMax, kWholeMax, kWholeMax, kWholeMax, 5,
                                        kWholeMax, kWholeMax, kWholeMax, kWholeMax);
        std::vector<std::string> f{
            format_save(record(2, 100, 30, 30, 160, 1, 27, 3, 146, 0)),
            format_save(record(30000, 100, 30, 30, 160, 1, 30, 3, 0, 0)),
            format_save(record(kWholeMax, 100, 30, 30, 160, 1, 30, 3, 32760, 0)),
            format_save(maxed),
            // Just past the last row of the type table, rich enough to buy.
            format_save(record(16, 400, 60, 60, 300, 5, 200, 9, 32700, 40)),
            format_save(record(17, 30000, 30000, 400, 700, 5, 30000, 10, 32000, 7)),
            // The slowest shells there are: a range of 1 in a straight line.
            format_save(record(3, 500, 40, 30, 1, 5, 50, 10, 500, 2)),
            // A range of 0, which must be refused: a straight shell would hang
            // in the air and the volley would never end.
            format_save(record(3, 500, 40, 30, 0, 5, 50, 10, 500, 2)),
            format_save(record(1, 1, 0, 0, 1, 1, 0, 0, 0, 0)),
            // Hand-edited layouts of a sound file.
            with_lf(format_save(record(5, 250, 45, 35, 200, 3, 12, 4, 1234, 3))),
            "\xEF\xBB\xBF  7\r\n250\r\n45\r\n35\r\n200\r\n\t3\r\n12\r\n4\r\n0\r\n10\r\n2\r\n"
            "01234 \r\n3\r\n3\r\n1\r\n2\r\n2",
        };
        return f;
    }();
    return files;
}

// A strong ship at a high stage, so that stage clears go on past the type
// table and into saturation.
std::string hunter_file(whole stage) {
    return format_save(record(stage, 30000, 30000, 400, 700, 5, 30000, 10, 32000, 7));
}

// ---------------------------------------------------------------------------
// What the checks report: the first few problems after one input or frame.

class Problems {
  public:
    void operator()(bool ok, const std::string& what) {
        if (!ok) list_.push_back(what);
    }
    bool empty() const { return list_.empty(); }
    std::string text() const {
        std::string t;
        for (std::size_t i = 0; i < list_.size() && i < 8; ++i)
            t += "  - " + list_[i] + "\n";
        return t;
    }

  private:
    std::vector<std::string> list_;
};

std::string num(const std::string& prefix, long long n) { return prefix + std::to_string(n); }

std::string in_quotes(const std::string& caption) { return "\"" + caption + "\""; }

void caption_is(Problems& p, const ScreenModel& screen, Widget w, const std::string& wanted) {
    const std::string& actual = screen[w].caption;
    p(actual == wanted, std::string(plan_of(w).object_name) + " reads " + in_quotes(actual) +
                            ", not " + in_quotes(wanted));
}

// What the rules must keep true of the game, at every input and every frame:
// the state is final before a turn's first frame shows.
void check_state(const GameState& st, Problems& p) {
    p(st.phase == Phase::Move || st.phase == Phase::Attack || st.phase == Phase::GameOver,
      num("the phase is ", static_cast<int>(st.phase)) + " between inputs");
    p(st.stage >= 1, num("stage is ", st.stage));
    p(st.turn >= 1, num("turn is ", st.turn));
    p(st.enemy_count >= 2 && st.enemy_count <= kMostEnemies,
      num("enemy_count is ", st.enemy_count));
    p(player(st).guns >= 1 && player(st).guns <= kMostGuns,
      num("the player's guns: ", player(st).guns));
    p(st.score >= 0, num("the score is ", st.score));
    p(st.swallow_shells >= 0 && st.burst_shells >= 0 && st.repair_kits >= 0 && st.boosters >= 0,
      "a stock is negative");
    p(st.volley_shell == ShellKind::Normal || st.phase != Phase::GameOver,
      "a special volley is set after a loss");
    p(shells_in_flight(st) == 0, "shells are in flight between turns");

    for (int s = 0; s < kShipSlots; ++s)
        p(st.ships[static_cast<std::size_t>(s)].damage >= 0, num("damage is negative in slot ", s));
    for (int s = 0; s <= st.enemy_count; ++s) {
        const Ship& ship = st.ships[static_cast<std::size_t>(s)];
        p(ship.durability > 0, num("durability is not positive in slot ", s));
        p(ship.guns >= 1 && ship.guns <= kMostGuns, num("guns out of range in slot ", s));
        // A repair kit may still be used after a loss, which floats the sunk
        // player again under the game-over board; it stays unseen.
        const bool mended = s == kPlayer && st.phase == Phase::GameOver && ship.afloat();
        p(ship.sank == !ship.afloat() || mended, num("sunk unlike afloat in slot ", s));
    }

    // Positions: huge clicks must not end in an infinity or a NaN.
    bool finite = std::isfinite(st.frame_ms);
    for (const Ship& ship : st.ships) {
        for (float v : {ship.x, ship.y, ship.dest_x, ship.dest_y, ship.aim})
            finite = finite && std::isfinite(v);
        for (const Shell& shell : ship.shells) {
            for (float v : {shell.x, shell.y, shell.vx, shell.vy})
                finite = finite && std::isfinite(v);
        }
    }
    p(finite, "a position, speed or aim is not finite");

    // Prices: the fixed ones never move, the growing ones follow the counters
    // whenever the refit screen can show them.
    for (RefitItem fixed : {RefitItem::Fuel, RefitItem::SwallowShell, RefitItem::BurstShell,
                            RefitItem::RepairKit, RefitItem::Booster})
        p(price_of(st, fixed) == 100, num("a fixed price is ", price_of(st, fixed)));
    if (st.screen == Screen::Refit) {
        const struct {
            RefitItem item;
            long long step;
        } growing[] = {{RefitItem::Durability, 100},
                       {RefitItem::Power, 100},
                       {RefitItem::Speed, 100},
                       {RefitItem::Range, 100},
                       {RefitItem::Gun, 400}};
        for (const auto& g : growing) {
            p(price_of(st, g.item) == clamp_whole((bought(st, g.item) + 2LL) * g.step),
              num("the price of item ", static_cast<int>(g.item)) +
                  num(" is ", price_of(st, g.item)));
        }
    }
}

// Where the battle area's things are drawn, whatever the frame.
void check_battle_area(const GameState& st, const BattleAreaModel& area, Problems& p) {
    for (int s = 0; s < kShipSlots; ++s) {
        const Sprite& ship = area.ships[static_cast<std::size_t>(s)];
        const PlacedText& label = area.ship_labels[static_cast<std::size_t>(s)];
        if (s > st.enemy_count) {
            p(!ship.shown && !label.shown, num("a slot out of play shows: ", s));
            continue;
        }
        p(label.shown == ship.shown, num("a label shows unlike its ship in slot ", s));
        if (ship.shown) {
            // Level with its ship, or where ships overlap a whole number of
            // label heights off.
            const float off = label.top - ship.top;
            const float heights = std::round(off / kLabelHeight);
            p(label.left == ship.left + static_cast<float>(ship.width) + 5 &&
                  std::fabs(off - heights * kLabelHeight) <=
                      1e-3f * std::max(1.0f, std::fabs(ship.top)),
              num("a label does not stand beside its ship in slot ", s));
        }
        for (float v : {ship.left, ship.top, label.left, label.top})
            p(std::isfinite(v), num("a ship is drawn nowhere in slot ", s));
    }
    // No label covers another, so that each can be read, unless one could
    // stand clear of the others nowhere within a label's height and stays by
    // its ship.
    const auto box_of = [&area](int s) {
        const PlacedText& label = area.ship_labels[static_cast<std::size_t>(s)];
        return std::array<float, 4>{label.left, label.top,
                                    label.left + static_cast<float>(label_width(label.text)),
                                    label.top + kLabelHeight};
    };
    const auto by_its_ship = [&area](int s) {
        const auto k = static_cast<std::size_t>(s);
        return area.ship_labels[k].top == area.ships[k].top;
    };
    for (int a = 0; a < kShipSlots; ++a) {
        for (int b = a + 1; b < kShipSlots; ++b) {
            if (!area.ship_labels[static_cast<std::size_t>(a)].shown ||
                !area.ship_labels[static_cast<std::size_t>(b)].shown)
                continue;
            const auto ba = box_of(a), bb = box_of(b);
            p(!(ba[0] < bb[2] && bb[0] < ba[2] && ba[1] < bb[3] && bb[1] < ba[3]) ||
                  by_its_ship(a) || by_its_ship(b),
              num("a label covers another, in slot ", b));
        }
    }
    // Every shell drawn belongs to a gun of a ship in play.
    for (int k = 0; k < kShipSlots * kMostGuns; ++k) {
        if (!area.shells[static_cast<std::size_t>(k)].shown) continue;
        const int s = k / kMostGuns;
        const int g = k % kMostGuns;
        p(s <= st.enemy_count && g < st.ships[static_cast<std::size_t>(s)].guns,
          num("a shell shows for no gun: ", k));
    }
    const PreviewLine& line = area.preview;
    for (float v : {line.x1, line.y1, line.x2, line.y2, area.ghost.left, area.ghost.top})
        p(std::isfinite(v), "the preview is drawn nowhere");
}

// What the window shows between inputs: the game as it is.
void check_screen(const GameState& st, const ScreenModel& screen, Problems& p) {
    const bool battle = st.screen == Screen::Battle;
    p(screen[Widget::BattleFrame].shown == battle && screen[Widget::RefitPanel].shown == !battle,
      "the battle and refit screens are not one of two");
    check_battle_area(st, screen.battle, p);
    for (int s = 0; s <= st.enemy_count; ++s) {
        p(screen.battle.ships[static_cast<std::size_t>(s)].shown ==
              !st.ships[static_cast<std::size_t>(s)].sank,
          num("a ship shows unlike afloat in slot ", s));
    }
    const Ship& me = player(st);
    caption_is(p, screen, Widget::BattleFrame, num("ステージ ", st.stage));
    caption_is(p, screen, Widget::DurabilityReadout, num("耐久 ", me.durability - me.damage));
    const bool hurt = static_cast<double>(me.damage) / me.durability > 0.8;
    p(screen[Widget::DurabilityReadout].tint == (hurt ? Tint::Red : Tint::Black),
      "the durability readout has the wrong colour");
    caption_is(p, screen, Widget::PowerReadout, num("威力 ", me.power));
    caption_is(p, screen, Widget::SpeedReadout, num("船速 ", me.speed));
    caption_is(p, screen, Widget::RangeReadout, num("射程 ", me.range));
    caption_is(p, screen, Widget::GunsReadout, num("砲数 ", me.guns));
    caption_is(p, screen, Widget::FuelReadout, num("燃料 ", me.fuel));
    p(screen[Widget::FuelReadout].tint == (me.fuel > 9 ? Tint::Black : Tint::Red),
      "the fuel readout has the wrong colour");
    caption_is(p, screen, Widget::SwallowShell, num("飛燕弾 ", st.swallow_shells));
    caption_is(p, screen, Widget::BurstShell, num("炸裂弾 ", st.burst_shells));
    caption_is(p, screen, Widget::UseRepairKit, num("修理キット ", st.repair_kits));
    caption_is(p, screen, Widget::UseBooster, num("ブースター ", st.boosters));
    caption_is(p, screen, Widget::ScoreReadout, num("得点 ", st.score));
    caption_is(p, screen, Widget::TurnReadout, num("ターン ", st.turn));
    // Starting over keeps the prompt as it was, as it always has; only the
    // attack phase must say so.
    const std::string& prompt = screen[Widget::OrderPrompt].caption;
    p(prompt == "攻撃指令" || (st.phase != Phase::Attack && prompt == "移動指令"),
      "the prompt reads " + in_quotes(prompt));
    for (int s = 0; s < kShipSlots; ++s) {
        const Ship& ship = st.ships[static_cast<std::size_t>(s)];
        std::string wanted = std::to_string(s) + "(" +
                             std::to_string(ship.durability - ship.damage) + "/" +
                             std::to_string(ship.fuel) + ")";
        if (s <= 1) wanted = "▲" + wanted;
        const std::string& label = screen.battle.ship_labels[static_cast<std::size_t>(s)].text;
        p(label == wanted, "label " + in_quotes(label) + " is not " + in_quotes(wanted));
    }
    const Widget chosen = st.chosen_shell == ShellKind::Swallow ? Widget::SwallowShell
                          : st.chosen_shell == ShellKind::Burst ? Widget::BurstShell
                                                                : Widget::NormalShell;
    int checked = 0;
    for (Widget option : {Widget::NormalShell, Widget::SwallowShell, Widget::BurstShell})
        checked += screen[option].checked ? 1 : 0;
    p(checked == 1 && screen[chosen].checked, num("shell options checked: ", checked));
    p(screen.speed_checked.has_value() &&
          st.frame_ms == 30.0f - 5.0f * static_cast<float>(*screen.speed_checked),
      "the speed menu does not check the speed in use");
    p(!screen.battle.board.shown ||
          (st.phase == Phase::GameOver && screen.battle.board.text == "-Game Over-"),
      "a board shows outside a lost game");
}

// What a frame of a turn shows: the panel as the turn began, but for the
// score, the special shells, the shell choice and the turn counter. The game
// as the turn began is unknown when input that waited for a turn began it.
void check_frame(const GameState* start, const GameState& end, const ScreenModel& screen,
                 Problems& p) {
    p(screen[Widget::BattleFrame].shown && !screen[Widget::RefitPanel].shown,
      "a turn plays away from the battle area");
    caption_is(p, screen, Widget::OrderPrompt, "行動中");
    p(!screen.battle.ghost.shown, "the move ghost shows during a turn");
    if (start == nullptr) return;
    check_battle_area(*start, screen.battle, p);
    const Ship& me = player(*start);
    caption_is(p, screen, Widget::DurabilityReadout, num("耐久 ", me.durability - me.damage));
    caption_is(p, screen, Widget::FuelReadout, num("燃料 ", me.fuel));
    caption_is(p, screen, Widget::PowerReadout, num("威力 ", me.power));
    caption_is(p, screen, Widget::GunsReadout, num("砲数 ", me.guns));
    caption_is(p, screen, Widget::UseBooster, num("ブースター ", start->boosters));
    caption_is(p, screen, Widget::BattleFrame, num("ステージ ", start->stage));
    const std::string& turn = screen[Widget::TurnReadout].caption;
    p(turn == num("ターン ", start->turn) || turn == num("ターン ", end.turn),
      "the turn readout reads " + in_quotes(turn));
    const std::string& score = screen[Widget::ScoreReadout].caption;
    const long long shown = std::atoll(score.substr(score.find(' ') + 1).c_str());
    p(shown >= start->score && shown <= end.score, "the score readout reads " + in_quotes(score));
    for (auto [w, kind] : {std::pair{Widget::SwallowShell, ShellKind::Swallow},
                           std::pair{Widget::BurstShell, ShellKind::Burst}}) {
        const std::string& caption = screen[w].caption;
        p(caption == shell_caption(kind, shells_held(*start, kind)) ||
              caption == shell_caption(kind, shells_held(end, kind)),
          "a special shell reads " + in_quotes(caption));
    }
}

// ---------------------------------------------------------------------------
// The random player.

struct Profile {
    const char* name;
    // Chance that a click goes at the flagship rather than anywhere.
    double hunt = 0;
    // Save file loaded right after the start, if any.
    std::string (*start_file)(std::mt19937&) = nullptr;
};

struct Tally {
    long long turns = 0, inputs = 0, frames = 0, games = 0;
    long long clears = 0, clears_from_16 = 0, clears_at_max_stage = 0, losses = 0;
    long long purchases = 0, refused_purchases = 0, kits = 0, boosters = 0, specials = 0;
    long long saves = 0, loads = 0, refused_loads = 0, waited = 0, chained = 0;
    long long quit_mid_turn = 0, closed_mid_turn = 0;
    int highest_stage = 0;
    int highest_score = 0;
    std::size_t longest_turn = 0;  // in frames

    void add(const Tally& t) {
        for (auto [mine, theirs] : {std::pair{&turns, t.turns},
                                    {&inputs, t.inputs},
                                    {&frames, t.frames},
                                    {&games, t.games},
                                    {&clears, t.clears},
                                    {&clears_from_16, t.clears_from_16},
                                    {&clears_at_max_stage, t.clears_at_max_stage},
                                    {&losses, t.losses},
                                    {&purchases, t.purchases},
                                    {&refused_purchases, t.refused_purchases},
                                    {&kits, t.kits},
                                    {&boosters, t.boosters},
                                    {&specials, t.specials},
                                    {&saves, t.saves},
                                    {&loads, t.loads},
                                    {&refused_loads, t.refused_loads},
                                    {&waited, t.waited},
                                    {&chained, t.chained},
                                    {&quit_mid_turn, t.quit_mid_turn},
                                    {&closed_mid_turn, t.closed_mid_turn}})
            *mine += theirs;
        highest_stage = std::max(highest_stage, t.highest_stage);
        highest_score = std::max(highest_score, t.highest_score);
        longest_turn = std::max(longest_turn, t.longest_turn);
    }
};

std::ostream& operator<<(std::ostream& o, const Tally& t) {
    return o << t.games << " games, " << t.inputs << " inputs, " << t.turns << " turns, "
             << t.frames << " frames, " << t.clears << " clears (" << t.clears_from_16
             << " from stage 16, " << t.clears_at_max_stage << " at 32767), " << t.losses
             << " losses, " << t.purchases << " purchases (" << t.refused_purchases << " refused), "
             << t.kits << " kits, " << t.boosters << " boosters, " << t.specials
             << " special volleys, " << t.saves << " saves, " << t.loads << " loads ("
             << t.refused_loads << " refused), " << t.waited << " inputs during a turn ("
             << t.chained << " turns they began), " << t.quit_mid_turn << " quits and "
             << t.closed_mid_turn << " windows closed mid-turn; highest stage " << t.highest_stage
             << ", highest score " << t.highest_score << ", longest turn " << t.longest_turn
             << " frames";
}

// One program run after another: a session on the game's own generator,
// seeded from the player's dice, with the scripted host. The save file is the
// player's and outlives each run.
struct Run {
    explicit Run(unsigned seed) : random(seed) {}
    SeededRandom random;
    ScriptedHost host;
    GameSession session{random, host};
    // The player's answers to the next questions; Yes once it is empty.
    std::deque<bool> answers;
};

class SoakGame {
  public:
    SoakGame(unsigned seed, const Profile& profile, Watchdog& watchdog)
        : seed_(seed), profile_(profile), dice_(seed), watchdog_(watchdog) {
        start();
    }

    // Plays until the given number of turns has been fired or a fault shows;
    // a fault is reported as a test failure naming the seed.
    void play(int turns) {
        const long long most_inputs = 60LL * turns + 200;
        while (!failed_ && tally_.turns < turns && tally_.inputs < most_inputs)
            step();
    }

    bool failed() const { return failed_; }
    const Tally& tally() const { return tally_; }

  private:
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(dice_) < p; }
    float uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(dice_);
    }

    GameSession& session() { return run_->session; }
    const GameState& st() { return run_->session.state(); }
    const ScreenModel& screen() { return run_->session.screen(); }
    ScriptedHost& host() { return run_->host; }

    // The program starts again: a new game on the game's own generator, the
    // save file as the last run left it.
    void start() {
        std::optional<std::string> file;
        if (run_) file = host().save_file;
        run_ = std::make_unique<Run>(static_cast<unsigned>(dice_()));
        host().save_file = file;
        ++tally_.games;
        act("start", [this] { session().start(); });
        if (profile_.start_file != nullptr && !failed_) {
            host().save_file = profile_.start_file(dice_);
            act("load the starting file", [this] { session().submit(LoadGame{}); });
            act("next stage", [this] { session().submit(NextStage{}); });
        }
    }

    // Hands the game one input outside a turn, then checks the game. `what`
    // goes into the log that a failure report shows.
    template <class Handler>
    void act(std::string what, Handler handler) {
        if (failed_) return;
        note(std::move(what));
        ++tally_.inputs;
        try {
            handler();
            answer_boxes();
        } catch (const std::exception& e) {
            fail(std::string("the input threw: ") + e.what());
            return;
        }
        if (session().playing()) return;  // the turn's own checks follow
        check_between_inputs("after " + log_.back());
    }

    // Answers every box that is up: a question from the player's answers, a
    // message with OK.
    void answer_boxes() {
        while (session().asking()) {
            bool yes = true;
            if (screen().box->question && !run_->answers.empty()) {
                yes = run_->answers.front();
                run_->answers.pop_front();
            }
            session().submit(Answer{yes});
        }
    }

    void note(std::string what) {
        log_.push_back(std::move(what));
        if (log_.size() > 16) log_.pop_front();
        watchdog_.progress(seed_, log_.back());
    }

    void check_between_inputs(const std::string& when) {
        Problems p;
        check_state(st(), p);
        check_screen(st(), screen(), p);
        p(session().waiting_inputs() == 0, "inputs wait with no turn playing");
        if (!p.empty()) fail(when + ":\n" + p.text());
        tally_.highest_stage = std::max<int>(tally_.highest_stage, st().stage);
        tally_.highest_score = std::max<int>(tally_.highest_score, st().score);
    }

    void fail(const std::string& what) {
        if (failed_) return;
        failed_ = true;
        std::string recent;
        for (const std::string& a : log_)
            recent += "    " + a + "\n";
        ADD_FAILURE() << profile_.name << " game with seed " << seed_ << ", input " << tally_.inputs
                      << ": " << what << "\n  last inputs:\n"
                      << recent << "  replay with CIRROVANE_SOAK_SEED=" << seed_;
    }

    void expect(bool ok, const std::string& what) {
        if (!ok) fail(what);
    }

    // One coordinate of a click: mostly inside, often on or past the edges,
    // sometimes absurdly far away.
    float coordinate(float extent) {
        switch (roll(12)) {
            case 0:
            case 1:
                return std::vector<float>{0, 0.5f, extent - 1, extent - 0.01f, extent}[roll(5)];
            case 2:
            case 3:
                return uniform(-400, extent + 400);
            case 4: {
                const float far[] = {1e6f, -1e6f, 1e30f, -1e30f, FLT_MAX, -FLT_MAX, 65536, -32769};
                return far[roll(8)];
            }
            default:
                return uniform(0, extent);
        }
    }

    // Where a click goes: anywhere, or at the flagship to end stages sooner.
    Point point() {
        const Ship& flagship = st().ships[kFlagship];
        if (chance(profile_.hunt) && flagship.afloat())
            return {flagship.x + uniform(-4, 4), flagship.y + uniform(-4, 4)};
        if (chance(0.1)) {
            const Ship& ship = st().ships[static_cast<std::size_t>(roll(st().enemy_count + 1))];
            return {ship.x + uniform(-20, 20), ship.y + uniform(-20, 20)};
        }
        return {coordinate(400), coordinate(200)};
    }

    static std::string where(const std::string& what, Point at) {
        std::ostringstream o;
        o << what << " (" << at.x << ", " << at.y << ")";
        return o.str();
    }

    // Any input at all, as one might arrive in the middle of a turn.
    Input any_input() {
        switch (roll(15)) {
            case 0:
                return BattleClick{point()};
            case 1:
                return PointerMoved{point()};
            case 2:
                return Buy{static_cast<RefitItem>(roll(static_cast<int>(kRefitItems)))};
            case 3:
                return ConfirmPurchase{};
            case 4:
                return NextStage{};
            case 5:
                return SaveGame{};
            case 6:
                return LoadGame{};
            case 7:
                return StartOver{};
            case 8:
                return ChooseSpeed{static_cast<AnimationSpeed>(roll(5))};
            case 9:
                return UseRepairKit{};
            case 10:
                return UseBooster{};
            case 11:
                return MoveCursor{roll(21) - 10, roll(21) - 10};
            case 12:
                return OrderAtCursor{};
            default:
                return ChooseShell{static_cast<ShellKind>(roll(3))};
        }
    }

    void step() {
        const bool battle = st().screen == Screen::Battle;
        const bool over = st().phase == Phase::GameOver;
        // After a loss the player mostly starts over or loads.
        if (over && chance(0.3)) {
            if (chance(0.5)) {
                act("start over", [this] { session().submit(StartOver{}); });
                check_new_game();
            } else {
                load();
            }
            return;
        }
        const int r = roll(100);
        if (battle) {
            if (r < 45) return battle_click();
            if (r < 60) return pointer_moved();
        } else {
            if (r < 25) return offer_item();
            if (r < 50) return confirm();
            if (r < 60) return next_stage();
        }
        if (r < 66) return choose_shell(static_cast<ShellKind>(roll(3)));
        if (r < 70) return repair_kit();
        if (r < 74) return booster();
        if (r < 78) return speed(static_cast<AnimationSpeed>(roll(5)));
        if (r < 85) return save();
        if (r < 93) return load();
        if (r < 95) {
            act("start over", [this] { session().submit(StartOver{}); });
            return check_new_game();
        }
        if (r < 96) {
            // The program ends; the player starts it again.
            act("quit", [this] { session().submit(QuitGame{}); });
            expect(host().quits == 1 && session().quitting(), "quitting did not quit");
            return start();
        }
        if (battle) battle_click();
    }

    void battle_click() {
        const Point at = point();
        const GameState before = st();
        const bool special = before.chosen_shell != ShellKind::Normal &&
                             shells_held(before, before.chosen_shell) > 0;
        if (chance(0.3)) {
            order_by_keys(before.phase);
        } else {
            act(where(std::string("click in the battle area, phase ") +
                          std::to_string(static_cast<int>(before.phase)),
                      at),
                [this, at] { session().submit(BattleClick{at}); });
        }
        if (failed_ || !session().playing()) return;
        expect(before.phase == Phase::Attack, "a turn began outside the attack phase");
        tally_.specials += special ? 1 : 0;
        worked_out(&before, st());
        play_back(before);
    }

    // The keyboard's way to an order: arrow presses of a pixel or ten, now
    // and then enough to run into an edge, then Enter where the cursor stands.
    void order_by_keys(Phase phase) {
        const int presses = roll(chance(0.1) ? 60 : 8);
        for (int k = 0; k < presses && !failed_; ++k) {
            const int step = chance(0.5) ? 10 : 1;
            const int way = roll(4);
            const MoveCursor key{way == 0   ? step
                                 : way == 1 ? -step
                                            : 0,
                                 way == 2   ? step
                                 : way == 3 ? -step
                                            : 0};
            act(num("arrow key ", way) + num(" by ", step), [this, key] { session().submit(key); });
            const Point c = session().ui().cursor;
            expect(c.x >= 0 && c.x <= 399 && c.y >= 0 && c.y <= 199,
                   "the cursor left the battle area");
        }
        act(num("enter, phase ", static_cast<int>(phase)),
            [this] { session().submit(OrderAtCursor{}); });
    }

    // A whole turn has been worked out: the game is in its final state. The
    // game before it is known unless input that waited for a turn began it.
    void worked_out(const GameState* before, const GameState& after) {
        ++tally_.turns;
        expect(shells_in_flight(after) == 0, "the turn ended with shells in flight");
        expect(after.chosen_shell == ShellKind::Normal && after.volley_shell == ShellKind::Normal,
               "the shell kind was not reset after the volley");
        const bool cleared = after.screen == Screen::Refit;
        if (after.phase == Phase::GameOver) {
            ++tally_.losses;
            expect(!player(after).afloat() && player(after).sank && !cleared,
                   "a loss is not a loss");
        } else {
            expect(after.phase == Phase::Move, "the turn did not return to the move order");
        }
        tally_.clears += cleared ? 1 : 0;
        if (before == nullptr) return;
        expect(after.turn == add_whole(before->turn, 1), "the turn counter did not advance by one");
        // The score only grows during a turn, and sticks at the top.
        expect(after.score >= before->score,
               num("the score fell during a turn from ", before->score) + num(" to ", after.score));
        if (cleared) {
            tally_.clears_from_16 += before->stage >= 16 ? 1 : 0;
            tally_.clears_at_max_stage += before->stage == kWholeMax ? 1 : 0;
            expect(after.stage == add_whole(before->stage, 1),
                   num("a clear of stage ", before->stage) + num(" led to stage ", after.stage));
        } else {
            expect(after.stage == before->stage, "the stage changed without a clear");
        }
    }

    // What the whole of a turn showed: at least its glide; the results of a
    // clear in its last frame, and no board otherwise.
    void shown(const GameState* before, const GameState& after, std::size_t frames,
               const std::optional<std::string>& board) {
        tally_.longest_turn = std::max(tally_.longest_turn, frames);
        expect(frames >= 20,
               num("a turn showed only ", static_cast<long long>(frames)) + " frames");
        if (after.screen != Screen::Refit) {
            expect(!board, "a board showed during a turn that cleared nothing");
            return;
        }
        std::string clear = "Stage ";
        if (before != nullptr) {
            clear += std::to_string(before->stage) + " Clear!! +" +
                     std::to_string(clamp_whole(before->stage * 10LL + 100)) + "\r\n";
        }
        expect(board && board->starts_with(clear),
               "the last frame of a clear shows " + in_quotes(board.value_or("no board")));
    }

    // Shows the turn's frames one by one, checking each, while the player may
    // do anything at all: what they do waits for the end of the turn, and
    // orders among it play the next turn straight after. Now and then the
    // player quits, or closes the window, in the middle of a turn.
    void play_back(const GameState& start) {
        enum class Meddle { None, Inputs, Quit, Close } meddle = Meddle::None;
        const int r = roll(100);
        if (r < 20) meddle = Meddle::Inputs;
        if (r == 20) meddle = Meddle::Quit;
        if (r == 21) meddle = Meddle::Close;
        const int at_frame = roll(120);

        std::optional<GameState> before = start;
        GameState after = st();
        std::size_t frames = 0;
        std::optional<std::string> board;
        bool handed_over = false;
        for (;;) {
            const std::optional<int> pause = session().advance();
            if (!pause) {
                // The turn's end is on the screen; what waited is handled now,
                // and may begin the next turn.
                if (session().waiting_inputs() == 0 || session().quitting()) break;
                session().handle_waiting();
                answer_boxes();
                if (!session().playing()) break;
                continue;
            }
            if (st() != after) {
                // Input that waited began another turn, from a game unseen.
                shown(before ? &*before : nullptr, after, frames, board);
                before.reset();
                after = st();
                ++tally_.chained;
                worked_out(nullptr, after);
                frames = 0;
            }
            ++frames;
            ++tally_.frames;
            if (frames > kMostFramesInOneTurn) return fail("the turn never ends");
            if (*pause < 0) return fail(num("a frame lasts ", *pause));
            Problems p;
            check_state(after, p);
            check_frame(before ? &*before : nullptr, after, screen(), p);
            if (!p.empty())
                return fail(num("at frame ", static_cast<long long>(frames)) + ":\n" + p.text());
            board = screen().battle.board.shown ? std::optional(screen().battle.board.text)
                                                : std::nullopt;
            if (handed_over || static_cast<int>(frames) != at_frame || meddle == Meddle::None)
                continue;
            if (meddle == Meddle::Close) {
                // The window closes: the program ends at once.
                ++tally_.closed_mid_turn;
                note("close the window mid-turn");
                return start_again();
            }
            handed_over = true;
            std::vector<Input> inputs;
            if (meddle == Meddle::Quit) {
                inputs.push_back(QuitGame{});
            } else if (chance(0.3)) {
                // Both orders of the next turn, given ahead.
                inputs = {BattleClick{point()}, BattleClick{point()}};
            } else {
                for (int i = 1 + roll(4); i > 0; --i)
                    inputs.push_back(any_input());
            }
            for (const Input& input : inputs) {
                note(num("input of kind ", static_cast<long long>(input.index())) +
                     " during the turn");
                ++tally_.waited;
                session().submit(input);
            }
            expect(session().waiting_inputs() >= 1, "an input during a turn did not wait");
            expect(host().quits == 0, "the game quit during a turn");
        }
        shown(before ? &*before : nullptr, after, frames, board);
        if (meddle == Meddle::Quit && handed_over) {
            ++tally_.quit_mid_turn;
            expect(host().quits == 1 && session().quitting(), "quitting mid-turn did not quit");
            return start_again();
        }
        // A loss shows its board once the turn is over, unless the player has
        // moved on meanwhile.
        if (!handed_over && after.phase == Phase::GameOver) {
            expect(screen().battle.board.shown && screen().battle.board.text == "-Game Over-",
                   "a loss is not shown as one");
        }
        check_between_inputs("after the turn");
    }

    void start_again() {
        if (failed_) return;
        start();
    }

    void pointer_moved() {
        const Point at = point();
        act(where("pointer moved", at), [this, at] { session().submit(PointerMoved{at}); });
    }

    void choose_shell(ShellKind kind) {
        const GameState before = st();
        act(num("choose shell ", static_cast<int>(kind)),
            [this, kind] { session().submit(ChooseShell{kind}); });
        // A special kind out of stock cannot be chosen, or it would fly for free.
        if (kind != ShellKind::Normal && shells_held(before, kind) <= 0) {
            expect(st().chosen_shell == ShellKind::Normal,
                   "a special kind out of stock was chosen");
        }
    }

    void repair_kit() {
        const GameState before = st();
        act("repair kit", [this] { session().submit(UseRepairKit{}); });
        const int used = before.repair_kits - st().repair_kits;
        tally_.kits += used;
        expect(used == 0 ||
                   (used == 1 && player(before).damage > 0 && before.screen == Screen::Battle),
               num("the repair kits went down by ", used));
        expect(player(st()).damage <= player(before).damage, "a repair kit added damage");
    }

    void booster() {
        const GameState before = st();
        act("booster", [this] { session().submit(UseBooster{}); });
        const int used = before.boosters - st().boosters;
        tally_.boosters += used;
        expect(used == 0 || (used == 1 && before.phase == Phase::Move && st().booster_armed),
               num("the boosters went down by ", used));
    }

    void speed(AnimationSpeed choice) {
        act(num("speed ", static_cast<int>(choice)),
            [this, choice] { session().submit(ChooseSpeed{choice}); });
        expect(st().frame_ms == 30.0f - 5.0f * static_cast<float>(choice),
               "the speed menu set the wrong frame pause");
    }

    void offer_item() {
        const auto item = static_cast<RefitItem>(roll(static_cast<int>(kRefitItems)));
        act(num("offer item ", static_cast<int>(item)),
            [this, item] { session().submit(Buy{item}); });
        expect(screen()[Widget::ConfirmPurchase].shown && st().selected_item == item,
               "offering an item did not show the confirm button");
    }

    void confirm() {
        if (!screen()[Widget::ConfirmPurchase].shown) return offer_item();
        const GameState before = st();
        const RefitItem item = *before.selected_item;
        act(num("confirm item ", static_cast<int>(item)),
            [this] { session().submit(ConfirmPurchase{}); });
        if (failed_) return;
        const GameState& after = st();
        const int paid = before.score - after.score;
        if (paid == 0) {
            ++tally_.refused_purchases;
        } else {
            ++tally_.purchases;
        }
        // A purchase pays the price it showed; a refusal pays nothing.
        expect(paid == 0 || paid == price_of(before, item),
               num("a purchase of item ", static_cast<int>(item)) + num(" cost ", paid) +
                   num(" at price ", price_of(before, item)));
        // Stocks rise one at a time and never past ten by a purchase.
        const std::pair<whole, whole> stocks[] = {{before.swallow_shells, after.swallow_shells},
                                                  {before.burst_shells, after.burst_shells},
                                                  {before.repair_kits, after.repair_kits},
                                                  {before.boosters, after.boosters}};
        for (auto [was, now] : stocks) {
            expect(now == was || (now == was + 1 && now <= 10),
                   num("a purchase took a stock from ", was) + num(" to ", now));
        }
        expect(player(after).guns == player(before).guns ||
                   player(after).guns == player(before).guns + 1,
               "a purchase changed the guns by more than one");
        expect(!screen()[Widget::ConfirmPurchase].shown &&
                   screen()[Widget::ItemDescription].caption.empty(),
               "confirming did not clear the description");
    }

    void next_stage() {
        act("next stage", [this] { session().submit(NextStage{}); });
        expect(st().screen == Screen::Battle && st().phase == Phase::Move && st().turn == 1,
               "the next stage did not start in the move order at turn 1");
    }

    void check_new_game() {
        expect(st().stage == 1 && st().turn == 1 && st().score == 0 && st().phase == Phase::Move &&
                   st().screen == Screen::Battle && !screen().battle.board.shown,
               "start over did not give a new game");
    }

    void answer() { run_->answers.assign(1, chance(0.75)); }

    void save() {
        answer();
        const bool yes = run_->answers.front();
        const bool refit = st().screen == Screen::Refit;
        const FileProblem problems[] = {FileProblem::WriteFailed, FileProblem::ForeignLink,
                                        FileProblem::Unconfirmed};
        const bool broken = chance(0.1);
        if (broken) host().write_problem = problems[roll(3)];
        const bool lands = !broken || host().write_problem == FileProblem::Unconfirmed;
        const std::optional<std::string> file_before = host().save_file;
        const GameState st_before = st();
        const ScreenModel screen_before = screen();
        act(std::string("save, answering ") + (yes ? "Yes" : "No") +
                (broken ? num(", the write meets problem ", static_cast<int>(host().write_problem))
                        : ""),
            [this] { session().submit(SaveGame{}); });
        host().write_problem = FileProblem::None;
        run_->answers.clear();
        expect(st() == st_before && screen() == screen_before, "saving changed the game");
        if (refit && yes && lands) {
            ++tally_.saves;
            expect(host().save_file == save_text(st()), "the save file is not the game");
        } else {
            expect(host().save_file == file_before, "a refused save changed the file");
        }
    }

    // What the save file holds when the player loads: the last save, a
    // hand-made file, a damaged one or none at all.
    void choose_file() {
        std::optional<std::string>& file = host().save_file;
        // A player with a favourite file goes back to it after most losses.
        if (profile_.start_file != nullptr && st().phase == Phase::GameOver && chance(0.7)) {
            file = profile_.start_file(dice_);
            return;
        }
        const int r = roll(20);
        if (r < 8) return;  // the last save, if any
        if (r < 12) {
            file = hand_made_files()[static_cast<std::size_t>(
                roll(static_cast<int>(hand_made_files().size())))];
            return;
        }
        if (r < 13) {
            file = hunter_file(static_cast<whole>(16 + roll(3)));
            return;
        }
        if (r < 14) {
            file.reset();
            return;
        }
        if (r < 15) {
            const FileProblem problems[] = {FileProblem::Unreadable, FileProblem::NotAFile,
                                            FileProblem::ForeignLink};
            host().read_problem = problems[roll(3)];
            return;
        }
        // Damage a sound file.
        std::string text = file ? *file : save_text(st());
        switch (roll(7)) {
            case 0:
                text.resize(static_cast<std::size_t>(roll(static_cast<int>(text.size()) + 1)));
                break;
            case 1:
                if (!text.empty())
                    text[static_cast<std::size_t>(roll(static_cast<int>(text.size())))] =
                        "0123456789-+ \r\n\tx\x80"[roll(18)];
                break;
            case 2:
                text.insert(static_cast<std::size_t>(roll(static_cast<int>(text.size()) + 1)),
                            std::vector<std::string>{"9", "99999", "-", "\r\n", "0"}[roll(5)]);
                break;
            case 3:
                text = std::string(5000, '1');  // far past any save file
                break;
            case 4:
                text = "\r\n" + text;
                break;
            case 5:
                text.erase(0, text.find('\n') + 1);
                break;
            default: {
                // One line at a limit, or one beyond it.
                const std::size_t n = static_cast<std::size_t>(roll(static_cast<int>(kLines)));
                const long limits[] = {kSavedLines[n].least - 1, kSavedLines[n].least,
                                       kSavedLines[n].most, kSavedLines[n].most + 1};
                text = with_line(save_text(st()), n, std::to_string(limits[roll(4)]));
                break;
            }
        }
        file = text;
    }

    void load() {
        choose_file();
        answer();
        const bool yes = run_->answers.front();
        std::optional<SavedValues> good;
        if (host().read_problem == FileProblem::None && host().save_file)
            good = values_in(*host().save_file);
        const GameState st_before = st();
        const ScreenModel screen_before = screen();
        act(std::string("load, answering ") + (yes ? "Yes" : "No") +
                (good ? "" : ", the file unusable"),
            [this] { session().submit(LoadGame{}); });
        host().read_problem = FileProblem::None;
        run_->answers.clear();
        if (failed_) return;
        if (yes && good) {
            ++tally_.loads;
            for (std::size_t i = 0; i < kLines; ++i) {
                expect(kSavedLines[i].field(st()) == (*good)[i],
                       num("the game does not hold what line ", static_cast<long long>(i) + 1) +
                           num(" of the file held: ", (*good)[i]));
            }
            expect(st().screen == Screen::Refit && !screen().battle.board.shown,
                   "a load did not open the refit screen");
            expect(st().phase == st_before.phase, "a load changed the phase");
        } else {
            tally_.refused_loads += yes ? 1 : 0;
            expect(st() == st_before && screen() == screen_before,
                   "a refused load changed the game");
        }
    }

    unsigned seed_;
    const Profile& profile_;
    std::mt19937 dice_;
    Watchdog& watchdog_;
    std::unique_ptr<Run> run_;
    std::deque<std::string> log_;
    Tally tally_;
    bool failed_ = false;
};

Tally soak(const Profile& profile, unsigned first_seed) {
    const Settings settings;
    Watchdog watchdog(profile.name);
    Tally total;
    std::vector<unsigned> seeds;
    if (settings.only_seed) {
        seeds.push_back(*settings.only_seed);
    } else {
        for (int i = 0; i < settings.games; ++i)
            seeds.push_back(first_seed + static_cast<unsigned>(i));
    }
    for (unsigned seed : seeds) {
        SoakGame game(seed, profile, watchdog);
        game.play(settings.turns);
        total.add(game.tally());
        if (game.failed()) break;
    }
    std::cout << profile.name << ": " << total << "\n";
    return total;
}

// Whether a run that passed was long enough for its tally to show that the
// player got around; a replay or a short run is not.
bool worth_counting() {
    const Settings settings;
    return !::testing::Test::HasFailure() && !settings.only_seed &&
           settings.turns * settings.games >= kDefaultTurns * kDefaultGames;
}

// A player who clicks anywhere, buys at random and saves and loads often.
TEST(Soak, RandomPlayerKeepsTheGameConsistent) {
    const Profile wanderer{"wanderer", 0.15, nullptr};
    const Tally t = soak(wanderer, 1);
    if (!worth_counting()) return;
    // The soak is only worth its time if the player really gets around.
    EXPECT_GT(t.clears, 0) << t;
    EXPECT_GT(t.losses, 0) << t;
    EXPECT_GT(t.purchases, 0) << t;
    EXPECT_GT(t.refused_purchases, 0) << t;
    EXPECT_GT(t.saves, 0) << t;
    EXPECT_GT(t.loads, 0) << t;
    EXPECT_GT(t.refused_loads, 0) << t;
    EXPECT_GT(t.specials, 0) << t;
    EXPECT_GT(t.kits + t.boosters, 0) << t;
    EXPECT_GT(t.waited, 0) << t;
    EXPECT_GT(t.chained, 0) << t;
    EXPECT_GT(t.quit_mid_turn, 0) << t;
    EXPECT_GT(t.closed_mid_turn, 0) << t;
}

// A strong ship that goes for the flagship, started past the type table or
// at the top stage, so that the stage, the stats and the score saturate.
TEST(Soak, HighStagesSaturateInsteadOfWrapping) {
    const Profile hunter{"hunter", 0.85, [](std::mt19937& dice) {
                             const whole stages[] = {16, 17, 30000, kWholeMax};
                             return hunter_file(stages[dice() % 4]);
                         }};
    const Tally t = soak(hunter, 1001);
    if (!worth_counting()) return;
    EXPECT_GT(t.clears_from_16, 0) << t;
    EXPECT_GT(t.clears_at_max_stage, 0) << t;
    EXPECT_EQ(t.highest_stage, kWholeMax) << t;
    EXPECT_EQ(t.highest_score, kWholeMax) << t;
}

}  // namespace
}  // namespace cirrovane::testing
