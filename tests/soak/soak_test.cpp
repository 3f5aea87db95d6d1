// Soak play: a random player drives the real rules through the handlers that
// the window binds, for thousands of turns over many seeds, and the whole game
// is checked after every handler. Nothing here knows the expected outcome of a
// turn; it checks what must hold whatever happens, so that saturation at high
// stages, odd clicks, hand-made save files and window closing mid-turn cannot
// leave the game in a state that no rule allows.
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
#include "game_fixture.h"
#include "savedata/save_file.h"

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

// A straight volley from a ship with a range of 1 takes some 21000 pauses;
// far beyond that, a turn is taken never to end.
constexpr std::size_t kMostPausesInOneHandler = 200000;
struct TurnNeverEnds {};

// ---------------------------------------------------------------------------
// What a save file may hold, written from the rules of the game and apart from
// the game's reader and writer: the soak decides by this table alone whether a
// load must succeed, what it must restore and what a save must write.

struct SavedLine {
    long least, most;
    whole& (*field)(GameState&);
};

const SavedLine kSavedLines[] = {
    {1, 32767, [](GameState& s) -> whole& { return s.stage; }},
    {1, 32767, [](GameState& s) -> whole& { return s.hp[0]; }},
    {0, 32767, [](GameState& s) -> whole& { return s.pow[0]; }},
    {0, 32767, [](GameState& s) -> whole& { return s.spd[0]; }},
    {1, 32767, [](GameState& s) -> whole& { return s.rng[0]; }},
    {1, 5, [](GameState& s) -> whole& { return s.gun[0]; }},
    {0, 32767, [](GameState& s) -> whole& { return s.fuel[0]; }},
    {0, 32767, [](GameState& s) -> whole& { return s.ammo[1]; }},
    {0, 32767, [](GameState& s) -> whole& { return s.ammo[2]; }},
    {0, 32767, [](GameState& s) -> whole& { return s.repkit_count; }},
    {0, 32767, [](GameState& s) -> whole& { return s.boost_count; }},
    {0, 32767, [](GameState& s) -> whole& { return s.pnt[0]; }},
    {0, 32767, [](GameState& s) -> whole& { return s.bought_hp; }},
    {0, 32767, [](GameState& s) -> whole& { return s.bought_pow; }},
    {0, 32767, [](GameState& s) -> whole& { return s.bought_spd; }},
    {0, 32767, [](GameState& s) -> whole& { return s.bought_rng; }},
    {0, 32767, [](GameState& s) -> whole& { return s.bought_gun; }},
};
constexpr std::size_t kLines = std::size(kSavedLines);
using SavedValues = std::array<long, kLines>;

// The file a save of this game must write: one number per line, CR LF.
std::string save_text(GameState st) {
    std::string text;
    for (const SavedLine& line : kSavedLines)
        text += std::to_string(line.field(st)) + "\r\n";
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

SaveRecord record(whole stage, whole hp, whole pow, whole spd, whole rng, whole gun, whole fuel,
                  whole stock, whole score, whole bought) {
    return {stage, hp,    pow,   spd,    rng,    gun,    fuel,   stock, stock,
            stock, stock, score, bought, bought, bought, bought, bought};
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
// What the checks report: the first few problems after one handler.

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

std::string show(const std::string& caption) { return "\"" + caption + "\""; }

void caption_is(Problems& p, const char* name, const std::string& actual,
                const std::string& wanted) {
    p(actual == wanted, std::string(name) + " reads " + show(actual) + ", not " + show(wanted));
}

// What must hold after every handler, whatever it did.
void check_invariants(const Form1& form, Problems& p) {
    const GameState& st = form.st;
    const Controls& ui = form.ui;

    p(st.mode == mode::kMove || st.mode == mode::kAttack || st.mode == mode::kGameover,
      "mode is \"" + st.mode + "\" between handlers");
    p(ui.sky.visible != ui.shipablup.visible, "the battle and refit frames are not one of two");
    p(st.stage >= 1, num("stage is ", st.stage));
    p(st.turn >= 1, num("turn is ", st.turn));
    p(st.enemy_count >= 2 && st.enemy_count <= kMaxEnemies, num("enemy_count is ", st.enemy_count));
    p(st.gun[kPlayer] >= 1 && st.gun[kPlayer] <= kGunsPerShip, num("gun[0] is ", st.gun[kPlayer]));
    p(st.pnt[kPlayer] >= 0, num("the score is ", st.pnt[kPlayer]));
    p(st.ammo[0] == 0, num("ammo[0] is ", st.ammo[0]));
    p(st.ammo[1] >= 0 && st.ammo[2] >= 0 && st.repkit_count >= 0 && st.boost_count >= 0,
      "a stock is negative");
    p(st.bullet_kind >= 0 && st.bullet_kind <= 2, num("bullet_kind is ", st.bullet_kind));
    p(st.bullet_kind == 0 || st.mode != mode::kGameover, "a special kind is set after a loss");

    for (int s = 0; s < kShipSlots; ++s)
        p(st.dmg[s] >= 0, num("dmg is negative in slot ", s));
    for (int s = 0; s <= st.enemy_count; ++s) {
        p(st.hp[s] > 0, num("hp is not positive in slot ", s));
        p(st.gun[s] >= 1 && st.gun[s] <= kGunsPerShip, num("gun is out of range in slot ", s));
        // A repair kit may still be used after a loss, which floats the sunk
        // player again under the game-over caption; its image stays hidden.
        if (s != kPlayer || st.mode != mode::kGameover)
            p(ui.ship(s).visible == st.afloat(s),
              num("ship image shown unlike afloat in slot ", s));
    }
    for (int s = st.enemy_count + 1; s < kShipSlots; ++s)
        p(!ui.ship(s).visible && !ui.shipno2(s).visible, num("unused slot shows, slot ", s));

    // Every shell image that shows belongs to a gun of a ship in use.
    for (int k = 1; k <= kShellSlots; ++k) {
        if (!ui.ball(k).visible) continue;
        const int s = (k - 1) / kGunsPerShip;
        const int g = k - kGunsPerShip * s;
        p(s <= st.enemy_count && g <= st.gun[s], num("shell image shows for no gun, slot ", k));
    }

    // Positions: huge clicks must not end in an infinity or a NaN.
    bool finite = std::isfinite(st.wait_ms);
    for (int s = 0; s < kShipSlots; ++s) {
        for (float v : {st.ship_x[s], st.ship_y[s], st.dest_x[s], st.dest_y[s], st.aim[s]})
            finite = finite && std::isfinite(v);
    }
    for (int k = 1; k <= kShellSlots; ++k) {
        for (float v : {st.ball_x[k], st.ball_y[k], st.ball_vx[k], st.ball_vy[k]})
            finite = finite && std::isfinite(v);
    }
    for (float v :
         {ui.Line1.x1, ui.Line1.y1, ui.Line1.x2, ui.Line1.y2, ui.ship2.left, ui.ship2.top})
        finite = finite && std::isfinite(v);
    p(finite, "a position, speed or aim is not finite");

    // Prices: the fixed ones never move, the growing ones follow the counters
    // whenever the refit screen can show them.
    for (whole price : {st.price_fuel, st.price_hien, st.price_saku, st.price_rep, st.price_boost})
        p(price == 100, num("a fixed price is ", price));
    if (ui.shipablup.visible) {
        p(st.price_hp == clamp_whole((st.bought_hp + 2LL) * 100), num("price_hp ", st.price_hp));
        p(st.price_pow == clamp_whole((st.bought_pow + 2LL) * 100),
          num("price_pow ", st.price_pow));
        p(st.price_spd == clamp_whole((st.bought_spd + 2LL) * 100),
          num("price_spd ", st.price_spd));
        p(st.price_rng == clamp_whole((st.bought_rng + 2LL) * 100),
          num("price_rng ", st.price_rng));
        p(st.price_gun == clamp_whole((st.bought_gun + 2LL) * 400),
          num("price_gun ", st.price_gun));
    }

    // The readouts say what the state holds.
    caption_is(p, "view_hp", ui.view_hp.caption, num("耐久 ", st.hp[0] - st.dmg[0]));
    const bool hurt = static_cast<double>(st.dmg[0]) / st.hp[0] > 0.8;
    p(ui.view_hp.fore_color == (hurt ? kRed : kBlack), "view_hp has the wrong colour");
    caption_is(p, "view_pow", ui.view_pow.caption, num("威力 ", st.pow[0]));
    caption_is(p, "view_spd", ui.view_spd.caption, num("船速 ", st.spd[0]));
    caption_is(p, "view_rng", ui.view_rng.caption, num("射程 ", st.rng[0]));
    caption_is(p, "view_gun", ui.view_gun.caption, num("砲数 ", st.gun[0]));
    caption_is(p, "view_fuel", ui.view_fuel.caption, num("燃料 ", st.fuel[0]));
    p(ui.view_fuel.fore_color == (st.fuel[0] > 9 ? kBlack : kRed),
      "view_fuel has the wrong colour");
    caption_is(p, "bullet(1)", ui.bullet(1).caption, num("飛燕弾 ", st.ammo[1]));
    caption_is(p, "bullet(2)", ui.bullet(2).caption, num("炸裂弾 ", st.ammo[2]));
    caption_is(p, "repairkit", ui.repairkit.caption, num("修理キット ", st.repkit_count));
    caption_is(p, "boostuse", ui.boostuse.caption, num("ブースター ", st.boost_count));
    caption_is(p, "shippntview", ui.shippntview.caption, num("得点 ", st.pnt[0]));
    caption_is(p, "turnview", ui.turnview.caption, num("ターン ", st.turn));
    // The ship labels are rewritten when the battle area shows again.
    if (ui.sky.visible) {
        for (int s = 0; s < kShipSlots; ++s) {
            std::string wanted = std::to_string(s) + "(" + std::to_string(st.hp[s] - st.dmg[s]) +
                                 "/" + std::to_string(st.fuel[s]) + ")";
            if (s <= 1) wanted = "▲" + wanted;
            caption_is(p, "shipno2", ui.shipno2(s).caption, wanted);
        }
    }

    int selected = 0;
    for (const OptionButton& b : ui.bullet)
        selected += b.value ? 1 : 0;
    p(selected == 1, num("shell-kind buttons selected: ", selected));
    int checked = 0;
    for (const MenuItem& m : ui.speed)
        checked += m.checked ? 1 : 0;
    p(checked == 1, num("speed items checked: ", checked));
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
    long long turns = 0, actions = 0, games = 0;
    long long clears = 0, clears_from_16 = 0, clears_at_max_stage = 0, losses = 0;
    long long purchases = 0, refused_purchases = 0, kits = 0, boosters = 0, specials = 0;
    long long saves = 0, loads = 0, refused_loads = 0, closed_mid_turn = 0;
    int highest_stage = 0;
    int highest_score = 0;
    std::size_t longest_turn = 0;  // in pauses

    void add(const Tally& t) {
        for (auto [mine, theirs] : {std::pair{&turns, t.turns},
                                    {&actions, t.actions},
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
                                    {&closed_mid_turn, t.closed_mid_turn}})
            *mine += theirs;
        highest_stage = std::max(highest_stage, t.highest_stage);
        highest_score = std::max(highest_score, t.highest_score);
        longest_turn = std::max(longest_turn, t.longest_turn);
    }
};

std::ostream& operator<<(std::ostream& o, const Tally& t) {
    return o << t.games << " games, " << t.actions << " handlers, " << t.turns << " turns, "
             << t.clears << " clears (" << t.clears_from_16 << " from stage 16, "
             << t.clears_at_max_stage << " at 32767), " << t.losses << " losses, " << t.purchases
             << " purchases (" << t.refused_purchases << " refused), " << t.kits << " kits, "
             << t.boosters << " boosters, " << t.specials << " special volleys, " << t.saves
             << " saves, " << t.loads << " loads (" << t.refused_loads << " refused), "
             << t.closed_mid_turn << " windows closed mid-turn; highest stage " << t.highest_stage
             << ", highest score " << t.highest_score << ", longest turn " << t.longest_turn
             << " pauses";
}

class SoakGame {
  public:
    SoakGame(unsigned seed, const Profile& profile) : seed_(seed), profile_(profile), dice_(seed) {
        start();
    }

    // Plays until the given number of turns has been fired or a fault shows;
    // a fault is reported as a test failure naming the seed.
    void play(int turns) {
        const long long most_actions = 60LL * turns + 200;
        while (!failed_ && tally_.turns < turns && tally_.actions < most_actions)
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

    Form1& form() { return game_->form; }
    GameState& st() { return game_->form.st; }
    Controls& ui() { return game_->form.ui; }
    ScriptedServices& sys() { return game_->sys; }

    // A fresh window, loaded with the game's own generator seeded from ours.
    void start() {
        game_ = std::make_unique<TestGame>();
        ++tally_.games;
        ScriptedServices* sys = &game_->sys;
        sys->on_pause = [sys](int) {
            if (sys->pauses.size() > kMostPausesInOneHandler) throw TurnNeverEnds{};
        };
        const unsigned game_seed = static_cast<unsigned>(dice_());
        act("Load", [this, game_seed] { game_->load(game_seed); });
        if (profile_.start_file != nullptr && !failed_) {
            sys->files[kSaveFileName] = profile_.start_file(dice_);
            sys->answers.push_back(MsgResult::Yes);
            act("load the starting file", [this] { ui().loaddata.click(form()); });
            act("shipablup_close", [this] { ui().shipablup_close.click(form()); });
        }
    }

    // Runs one handler with a fresh record of pauses and boxes, then checks
    // the game. `what` goes into the log that a failure report shows.
    template <class Handler>
    void act(std::string what, Handler handler) {
        if (failed_) return;
        sys().pauses.clear();
        sys().boxes.clear();
        sys().pictures_loaded.clear();
        log_.push_back(what);
        if (log_.size() > 16) log_.pop_front();
        ++tally_.actions;
        try {
            handler();
        } catch (const TurnNeverEnds&) {
            fail("the handler never ends: " + std::to_string(sys().pauses.size()) + " pauses");
            return;
        } catch (const WindowClosing&) {
            throw;
        } catch (const std::exception& e) {
            fail(std::string("the handler threw: ") + e.what());
            return;
        }
        Problems p;
        check_invariants(form(), p);
        if (!p.empty()) fail("after " + what + ":\n" + p.text());
        tally_.highest_stage = std::max<int>(tally_.highest_stage, st().stage);
        tally_.highest_score = std::max<int>(tally_.highest_score, st().pnt[0]);
    }

    void fail(const std::string& what) {
        if (failed_) return;
        failed_ = true;
        std::string recent;
        for (const std::string& a : log_)
            recent += "    " + a + "\n";
        ADD_FAILURE() << profile_.name << " game with seed " << seed_ << ", handler "
                      << tally_.actions << ": " << what << "\n  last handlers:\n"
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
    std::pair<float, float> point() {
        if (chance(profile_.hunt) && st().afloat(kFlagship)) {
            return {st().ship_x[kFlagship] + uniform(-4, 4),
                    st().ship_y[kFlagship] + uniform(-4, 4)};
        }
        if (chance(0.1)) {
            const int s = roll(st().enemy_count + 1);
            return {st().ship_x[s] + uniform(-20, 20), st().ship_y[s] + uniform(-20, 20)};
        }
        return {coordinate(400), coordinate(200)};
    }

    static std::string where(const char* what, std::pair<float, float> xy) {
        std::ostringstream o;
        o << what << " (" << xy.first << ", " << xy.second << ")";
        return o.str();
    }

    void step() {
        const bool battle = ui().sky.visible;
        const bool over = st().mode == mode::kGameover;
        // After a loss the player mostly starts over or loads.
        if (over && chance(0.3)) {
            if (chance(0.5)) {
                act("restartbutton", [this] { ui().restartbutton.click(form()); });
                check_new_game();
            } else {
                load();
            }
            return;
        }
        const int r = roll(100);
        if (battle) {
            if (r < 45) return mouse_down();
            if (r < 60) return mouse_move();
        } else {
            if (r < 25) return pick_item();
            if (r < 50) return kettei();
            if (r < 60) return start_stage();
        }
        if (r < 66) return select_bullet(roll(3));
        if (r < 70) return repair_kit();
        if (r < 74) return booster();
        if (r < 78) return speed(roll(5));
        if (r < 85) return save();
        if (r < 93) return load();
        if (r < 95) {
            act("restartgame", [this] { ui().restartgame.click(form()); });
            return check_new_game();
        }
        if (r < 96) {
            // The program ends; the player starts it again.
            act("game_endbutton", [this] { ui().game_endbutton.click(form()); });
            expect(sys().closed, "game_endbutton did not close the window");
            return start();
        }
        if (battle && st().mode == mode::kAttack && r < 98) return close_mid_turn();
        if (battle) mouse_down();
    }

    void mouse_down() {
        const auto xy = point();
        const GameState before = st();
        const bool special = (ui().bullet(1).value && st().ammo[1] > 0) ||
                             (ui().bullet(2).value && st().ammo[2] > 0);
        act(where(("MouseDown in " + before.mode).c_str(), xy),
            [this, xy] { ui().Picture1.mouse_down(form(), 1, 0, xy.first, xy.second); });
        if (failed_ || before.mode != mode::kAttack) return;

        // A whole turn has been played.
        ++tally_.turns;
        tally_.longest_turn = std::max(tally_.longest_turn, sys().pauses.size());
        tally_.specials += special ? 1 : 0;
        const GameState& after = st();
        expect(count_shells_in_flight(form()) == 0, "the turn ended with shells in flight");
        expect(after.turn == add_whole(before.turn, 1) || ui().shipablup.visible,
               "the turn counter did not advance by one");
        expect(after.bullet_kind == 0 && ui().bullet(0).value,
               "the shell kind was not reset after the volley");
        // The score only grows during a turn, and sticks at the top.
        expect(
            after.pnt[0] >= before.pnt[0],
            num("the score fell during a turn from ", before.pnt[0]) + num(" to ", after.pnt[0]));
        if (after.mode == mode::kGameover) {
            ++tally_.losses;
            expect(after.sunk(kPlayer) && ui().gameover.visible &&
                       ui().gameover.caption == "-Game Over-",
                   "a loss is not shown as one");
        } else {
            expect(after.mode == mode::kMove, "the turn did not return to move");
        }
        if (ui().shipablup.visible) {
            ++tally_.clears;
            tally_.clears_from_16 += before.stage >= 16 ? 1 : 0;
            tally_.clears_at_max_stage += before.stage == kWholeMax ? 1 : 0;
            expect(after.stage == add_whole(before.stage, 1),
                   num("a clear of stage ", before.stage) + num(" led to stage ", after.stage));
            expect(after.sunk(kPlayer) == false, "the refit screen opened after a loss");
        } else {
            expect(after.stage == before.stage, "the stage changed without a clear");
        }
    }

    void mouse_move() {
        const auto xy = point();
        act(where(("MouseMove in " + st().mode).c_str(), xy),
            [this, xy] { ui().Picture1.mouse_move(form(), 0, 0, xy.first, xy.second); });
    }

    // The window closes at a pause of the turn: the handler must unwind at
    // once, and the player starts the program again.
    void close_mid_turn() {
        sys().close_at_pause = roll(120);
        try {
            mouse_down();
        } catch (const WindowClosing&) {
            ++tally_.closed_mid_turn;
            ++tally_.turns;
            start();
        }
        sys().close_at_pause = -1;
    }

    void select_bullet(int i) {
        const GameState before = st();
        act("bullet(" + std::to_string(i) + ")",
            [this, i] { cirrovane::select_bullet(form(), i); });
        // A special kind out of stock cannot be chosen, or it would fly for free.
        if (i != 0 && before.ammo[i] <= 0) {
            expect(ui().bullet(0).value &&
                       (st().bullet_kind == 0 || st().bullet_kind == before.bullet_kind),
                   "a special kind out of stock was chosen");
        }
    }

    void repair_kit() {
        const GameState before = st();
        act("repairkit", [this] { ui().repairkit.click(form()); });
        const int used = before.repkit_count - st().repkit_count;
        tally_.kits += used;
        expect(used == 0 || (used == 1 && before.dmg[0] > 0 && ui().sky.visible),
               num("the repair kit count went down by ", used));
        expect(st().dmg[0] <= before.dmg[0], "a repair kit added damage");
    }

    void booster() {
        const GameState before = st();
        act("boostuse", [this] { ui().boostuse.click(form()); });
        const int used = before.boost_count - st().boost_count;
        tally_.boosters += used;
        expect(used == 0 || (used == 1 && before.mode == mode::kMove && st().boost_on),
               num("the booster count went down by ", used));
    }

    void speed(int i) {
        act("speed(" + std::to_string(i) + ")",
            [this, i] { ui().speed(i).indexed_click(form(), ui().speed(i).index); });
        expect(st().wait_ms == 30.0f - 5.0f * i, "the speed item set the wrong wait");
    }

    void pick_item() {
        static constexpr Button Controls::*kItems[] = {
            &Controls::hpup,     &Controls::powup,  &Controls::rngup,  &Controls::spdup,
            &Controls::gunup,    &Controls::fuelup, &Controls::hienup, &Controls::sakuup,
            &Controls::repkitup, &Controls::boostup};
        Button& button = ui().*kItems[roll(10)];
        act(button.name, [this, &button] { button.click(form()); });
        expect(ui().kettei.visible, button.name + " did not arm kettei");
    }

    void kettei() {
        if (!ui().kettei.visible) return pick_item();
        const GameState before = st();
        act("kettei of " + before.enhans_key, [this] { ui().kettei.click(form()); });
        if (failed_) return;
        const GameState& after = st();
        const int paid = before.pnt[0] - after.pnt[0];
        if (paid == 0) {
            ++tally_.refused_purchases;
        } else {
            ++tally_.purchases;
        }
        // A purchase pays the price it showed; a refusal pays nothing.
        const whole price = before.enhans_key == "hp"    ? before.price_hp
                            : before.enhans_key == "pow" ? before.price_pow
                            : before.enhans_key == "rng" ? before.price_rng
                            : before.enhans_key == "spd" ? before.price_spd
                            : before.enhans_key == "gun" ? before.price_gun
                                                         : whole{100};
        expect(
            paid == 0 || paid == price,
            num("a purchase of " + before.enhans_key + " cost ", paid) + num(" at price ", price));
        // Stocks rise one at a time and never past ten by a purchase.
        const std::pair<whole, whole> stocks[] = {{before.ammo[1], after.ammo[1]},
                                                  {before.ammo[2], after.ammo[2]},
                                                  {before.repkit_count, after.repkit_count},
                                                  {before.boost_count, after.boost_count}};
        for (auto [was, now] : stocks) {
            expect(now == was || (now == was + 1 && now <= 10),
                   num("a purchase took a stock from ", was) + num(" to ", now));
        }
        expect(after.gun[0] == before.gun[0] || after.gun[0] == before.gun[0] + 1,
               "a purchase changed the guns by more than one");
        expect(!ui().kettei.visible && ui().enhanscap.caption.empty(),
               "kettei did not clear the description");
    }

    void start_stage() {
        act("shipablup_close", [this] { ui().shipablup_close.click(form()); });
        expect(ui().sky.visible && st().mode == mode::kMove && st().turn == 1,
               "the next stage did not start in move at turn 1");
    }

    void check_new_game() {
        expect(st().stage == 1 && st().turn == 1 && st().pnt[0] == 0 && st().mode == mode::kMove &&
                   ui().sky.visible,
               "start over did not give a new game");
    }

    void answer() { sys().answers.assign(1, chance(0.75) ? MsgResult::Yes : MsgResult::No); }

    void save() {
        answer();
        const bool yes = sys().answers.front() == MsgResult::Yes;
        const bool refit = ui().shipablup.visible;
        const bool broken = chance(0.1);
        if (broken) sys().write_errors[kSaveFileName] = FileError::WriteFailed;
        const auto file_before = sys().files.find(kSaveFileName) != sys().files.end()
                                     ? std::optional(sys().files[kSaveFileName])
                                     : std::nullopt;
        const GameState st_before = st();
        const Controls ui_before = ui();
        act(std::string("savedata, answering ") + (yes ? "Yes" : "No") +
                (broken ? ", write fails" : ""),
            [this] { ui().savedata.click(form()); });
        sys().write_errors.clear();
        sys().answers.clear();
        expect(st() == st_before && ui() == ui_before, "saving changed the game");
        const auto it = sys().files.find(kSaveFileName);
        const auto file_after = it != sys().files.end() ? std::optional(it->second) : std::nullopt;
        if (refit && yes && !broken) {
            ++tally_.saves;
            expect(file_after == save_text(st()), "the save file is not the game");
        } else {
            expect(file_after == file_before, "a refused save changed the file");
        }
    }

    // What the save file holds when the player loads: the last save, a
    // hand-made file, a damaged one or none at all.
    void choose_file() {
        auto& files = sys().files;
        // A player with a favourite file goes back to it after most losses.
        if (profile_.start_file != nullptr && st().mode == mode::kGameover && chance(0.7)) {
            files[kSaveFileName] = profile_.start_file(dice_);
            return;
        }
        const int r = roll(20);
        if (r < 8) return;  // the last save, if any
        if (r < 12) {
            files[kSaveFileName] =
                hand_made_files()[roll(static_cast<int>(hand_made_files().size()))];
            return;
        }
        if (r < 13) {
            files[kSaveFileName] = hunter_file(static_cast<whole>(16 + roll(3)));
            return;
        }
        if (r < 14) {
            files.erase(kSaveFileName);
            return;
        }
        if (r < 15) {
            sys().read_errors[kSaveFileName] =
                chance(0.5) ? FileError::Unreadable : FileError::NotAFile;
            return;
        }
        // Damage a sound file.
        std::string text = files.count(kSaveFileName) != 0 ? files[kSaveFileName] : save_text(st());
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
        files[kSaveFileName] = text;
    }

    void load() {
        choose_file();
        answer();
        const bool yes = sys().answers.front() == MsgResult::Yes;
        std::optional<SavedValues> good;
        if (sys().read_errors.empty()) {
            const auto it = sys().files.find(kSaveFileName);
            if (it != sys().files.end()) good = values_in(it->second);
        }
        const GameState st_before = st();
        const Controls ui_before = ui();
        act(std::string("loaddata, answering ") + (yes ? "Yes" : "No") +
                (good ? "" : ", file unusable"),
            [this] { ui().loaddata.click(form()); });
        sys().read_errors.clear();
        sys().answers.clear();
        if (failed_) return;
        if (yes && good) {
            ++tally_.loads;
            for (std::size_t i = 0; i < kLines; ++i) {
                expect(kSavedLines[i].field(st()) == (*good)[i],
                       num("the game does not hold what line ", static_cast<long long>(i) + 1) +
                           num(" of the file held: ", (*good)[i]));
            }
            expect(ui().shipablup.visible && !ui().gameover.visible,
                   "a load did not open the refit screen");
            expect(st().mode == st_before.mode, "a load changed the mode");
        } else {
            tally_.refused_loads += yes ? 1 : 0;
            expect(st() == st_before && ui() == ui_before, "a refused load changed the game");
        }
    }

    unsigned seed_;
    const Profile& profile_;
    std::mt19937 dice_;
    std::unique_ptr<TestGame> game_;
    std::deque<std::string> log_;
    Tally tally_;
    bool failed_ = false;
};

Tally soak(const Profile& profile, unsigned first_seed) {
    const Settings settings;
    Tally total;
    std::vector<unsigned> seeds;
    if (settings.only_seed) {
        seeds.push_back(*settings.only_seed);
    } else {
        for (int i = 0; i < settings.games; ++i)
            seeds.push_back(first_seed + static_cast<unsigned>(i));
    }
    for (unsigned seed : seeds) {
        SoakGame game(seed, profile);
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
