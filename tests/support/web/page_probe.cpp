/*
 * Exports probes that the page's script calls on a running WebGame. watch_probes must run first:
 * it stores the game and hooks its input and showing callbacks, and these keep nothing until
 * cirrovane_probe_record is called. From then on, each handled input is appended as one text line.
 * Each showing's cost, measured with emscripten_get_now between its before and after callbacks, is
 * kept up to a cap. cirrovane_probe_game builds a JSON snapshot of the session, screen, painted
 * canvas and timings in a file-level string, and the page reads it through the returned pointer.
 */
#include "page_probe.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/web_game.h"
#include "input_kinds.h"
#include "playback/browser_timers.h"
#include "savefile/save_file.h"
#include "window/json_record.h"

namespace cirrovane::web {

namespace {

// Cap on the kept showing costs; once it is reached, later showings are dropped rather than
// replacing older ones.
constexpr std::size_t kMostShows = 100000;

// Set by watch_probes; cirrovane_probe_game dereferences it without a check, so watch_probes must
// have run before any probe reads the game.
WebGame* g_game = nullptr;
bool g_recording = false;
std::string g_inputs;         // one line an input, as the native twin replays them
std::vector<double> g_shows;  // the cost of each showing, in milliseconds
// Start of the showing in progress, subtracted from the time of the next after callback.
double g_show_began = 0;
// Each call to cirrovane_probe_game rewrites this string, so a pointer from an earlier call must
// not be read after a later one.
std::string g_report;  // the last answer, kept for the page to read

void add_number(std::string& out, double v) { out += json_number(v); }

void add_text(std::string& out, const std::string& text) { out += json_string(text); }

// A file's bytes as two hexadecimal digits each, "-" for none.
std::string hex_of(const std::string& bytes) {
    // An empty file still gives a token in this place of the line, so the line keeps its shape.
    if (bytes.empty()) return "-";
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        // High nibble first: the byte 0xa7 gives 'a' and then '7'.
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

// An input as a line: what it is, then its numbers, the reals to the last
// bit of a float, and a file's bytes.
std::string line_of(const Input& input) {
    // Every line starts with the input's kind; a variant holds one alternative, so at most one of
    // the checks below adds numbers.
    std::string line = input_kind(input);
    const auto number = [&line](double v) {
        line += ' ';
        add_number(line, v);
    };
    // The comma operator appends x first and then y.
    if (const auto* c = std::get_if<BattleClick>(&input)) number(c->at.x), number(c->at.y);
    if (const auto* m = std::get_if<PointerMoved>(&input)) number(m->at.x), number(m->at.y);
    if (const auto* b = std::get_if<Buy>(&input)) number(static_cast<double>(index_of(b->item)));
    if (const auto* s = std::get_if<ChooseSpeed>(&input))
        number(static_cast<double>(index_of(s->speed)));
    if (const auto* s = std::get_if<ChooseShell>(&input))
        number(static_cast<double>(index_of(s->kind)));
    if (const auto* m = std::get_if<MoveCursor>(&input)) number(m->dx), number(m->dy);
    if (const auto* a = std::get_if<Answer>(&input)) number(a->yes ? 1 : 0);
    if (const auto* s = std::get_if<Sight>(&input)) number(s->at.x), number(s->at.y);
    if (const auto* l = std::get_if<SightLifted>(&input)) number(l->at.x), number(l->at.y);
    if (const auto* f = std::get_if<LoadFile>(&input)) {
        // The load's problem is written as its enum's number, and the bytes follow as hex or '-'.
        number(static_cast<double>(f->file.problem));
        line += ' ';
        line += hex_of(f->file.bytes);
    }
    // The newline ends each input, so the log holds one input per line.
    return line + "\n";
}

}  // namespace

void watch_probes(WebGame& game) {
    g_game = &game;
    // Inputs are turned into lines only while recording is on.
    game.live().watch_inputs([](const Input& input) {
        if (g_recording) g_inputs += line_of(input);
    });
    // Kept only once a test asks, and only so many: a page played for hours
    // would otherwise keep every frame it ever showed.
    game.live().watch_shows([](bool before) {
        // Past the cap, both the before and the after callbacks return early, so no partial
        // measurement is started.
        if (!g_recording || g_shows.size() >= kMostShows) return;
        const double now = emscripten_get_now();
        // A before callback marks the start, and the following after callback records how long the
        // showing took.
        if (before)
            g_show_began = now;
        else
            g_shows.push_back(now - g_show_began);
    });
}

}  // namespace cirrovane::web

using namespace cirrovane;
using namespace cirrovane::web;

extern "C" {

EMSCRIPTEN_KEEPALIVE unsigned long cirrovane_probe_callbacks() { return callbacks_run(); }

// Starts keeping the inputs handled from now on, and the showings' costs
// afresh.
EMSCRIPTEN_KEEPALIVE void cirrovane_probe_record() {
    // Once started, recording stays on; calling this again only empties both logs.
    g_recording = true;
    g_inputs.clear();
    g_shows.clear();
}

// The pointer is into g_inputs, which changes with each input recorded and with each new
// recording.
EMSCRIPTEN_KEEPALIVE const char* cirrovane_probe_inputs() { return g_inputs.c_str(); }

// The game as a test sees it, as JSON.
EMSCRIPTEN_KEEPALIVE const char* cirrovane_probe_game() {
    // The reference is taken from g_game without a check.
    WebGame& game = *g_game;
    const GameSession& session = game.live().session();
    const ScreenModel& screen = game.screen();
    const GameState& state = session.state();
    // Built in g_report so that the returned c_str() still points at live text once the function
    // has returned.
    std::string& out = g_report;
    out = "{\"prompt\":";
    add_text(out, screen[Widget::OrderPrompt].caption);
    out += ",\"playing\":";
    out += session.playing() ? "true" : "false";
    out += ",\"waiting\":";
    add_number(out, static_cast<double>(session.waiting_inputs()));
    out += ",\"refit\":";
    out += state.screen == Screen::Refit ? "true" : "false";
    out += ",\"stage\":";
    add_number(out, static_cast<double>(state.stage));
    out += ",\"score\":";
    add_number(out, static_cast<double>(state.score));
    out += ",\"save\":";
    // The save is the text that format_save makes of the current state's record, embedded as a
    // JSON string.
    add_text(out, format_save(record_of(state)));
    out += ",\"box\":";
    if (screen.box) {
        out += "{\"title\":";
        add_text(out, screen.box->title);
        out += ",\"text\":";
        add_text(out, screen.box->text);
        out += "}";
    } else {
        out += "null";
    }
    out += ",\"ships\":[";
    bool first = true;
    for (std::size_t slot = 0; slot < kShipSlots; ++slot) {
        const Sprite& sprite = screen.battle.ships[slot];
        if (!first) out += ',';
        first = false;
        out += "{\"picture\":";
        add_number(out, static_cast<double>(sprite.picture));
        out += ",\"shown\":";
        out += sprite.shown ? "true" : "false";
        out += ",\"left\":";
        add_number(out, sprite.left);
        out += ",\"top\":";
        add_number(out, sprite.top);
        out += ",\"width\":";
        add_number(out, sprite.width);
        out += ",\"height\":";
        add_number(out, sprite.height);
        out += ",\"x\":";
        add_number(out, state.ships[slot].x);
        out += ",\"y\":";
        add_number(out, state.ships[slot].y);
        out += ",\"in_play\":";
        const Ship& ship = state.ships[slot];
        // A slot counts as in play only when it has a hull, has not sunk and afloat() holds.
        out += ship.hull != Hull::None && !ship.sank && ship.afloat() ? "true" : "false";
        out += "}";
    }
    out += "],\"labels\":[";
    for (std::size_t slot = 0; slot < kShipSlots; ++slot) {
        const PlacedText& label = screen.battle.ship_labels[slot];
        if (slot > 0) out += ',';
        out += "{\"text\":";
        // A hidden label is reported as empty text, but its position is still given.
        add_text(out, label.shown ? label.text : std::string());
        out += ",\"left\":";
        add_number(out, label.left);
        out += ",\"top\":";
        add_number(out, label.top);
        out += "}";
    }
    // The ships' pictures and labels as the canvas last painted them: the top
    // of each, or null for one not painted.
    out += "],\"painted\":[";
    // For each slot the whole painted list is scanned and the last matching item wins; std::get
    // throws if a ship key carries a non-picture shape or a label key a non-text shape.
    for (int slot = 0; slot < kShipSlots; ++slot) {
        std::optional<int> ship_top, label_top;
        for (const DrawItem& item : game.page().battle().painted().items) {
            if (item.key == ship_key(slot)) ship_top = std::get<DrawPicture>(item.shape).top;
            if (item.key == label_key(slot)) label_top = std::get<DrawText>(item.shape).top;
        }
        if (slot > 0) out += ',';
        out += "{\"ship\":";
        // JSON null marks a slot that the last painting did not draw.
        out += ship_top ? json_number(*ship_top) : "null";
        out += ",\"label\":";
        out += label_top ? json_number(*label_top) : "null";
        out += "}";
    }
    out += "],\"board\":";
    add_text(out, screen.battle.board.shown ? screen.battle.board.text : std::string());
    out += ",\"damage\":";
    add_text(out, screen.battle.damage.shown ? screen.battle.damage.text : std::string());
    out += ",\"turn\":{\"wall\":";
    // Wall-clock time and paused time of the last turn the player ran.
    add_number(out, game.live().player().last_turn().wall_ms);
    out += ",\"paused\":";
    add_number(out, game.live().player().last_turn().paused_ms);
    out += "},\"cursor\":[";
    add_number(out, screen.battle.cursor.x);
    out += ',';
    add_number(out, screen.battle.cursor.y);
    out += "],\"sight\":[";
    // The sight is sent as [shown, x, y], with shown as 1 or 0.
    add_number(out, screen.battle.sight.shown ? 1 : 0);
    out += ',';
    add_number(out, screen.battle.sight.x);
    out += ',';
    add_number(out, screen.battle.sight.y);
    out += "],\"finger_lift\":";
    add_number(out, game.live().finger_lift());
    out += ",\"paints\":";
    add_number(out, game.page().battle().paints());
    out += ",\"shows\":[";
    // Costs are listed in the order the showings happened since recording began.
    for (std::size_t i = 0; i < g_shows.size(); ++i) {
        if (i > 0) out += ',';
        add_number(out, g_shows[i]);
    }
    out += "]}";
    return out.c_str();
}

}  // extern "C"
