#include "session/game_session.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "battle/items.h"
#include "battle/orders.h"
#include "battle/stage_setup.h"
#include "battle/turn.h"
#include "refit/purchases.h"
#include "screen/compose.h"
#include "screen/overloaded.h"
#include "state/portable_math.h"

namespace cirrovane {

namespace {

// The preview keeps 10 pixels inside the battle area; the order itself does
// not.
constexpr float kPreviewMargin = 10;
constexpr float kPreviewMinX = kPreviewMargin, kPreviewMaxX = kBattleWidth - kPreviewMargin;
constexpr float kPreviewMinY = kPreviewMargin, kPreviewMaxY = kBattleHeight - kPreviewMargin;
constexpr double kAimLineShare = 0.1;  // the aim line is a tenth of the range long

}  // namespace

GameSession::GameSession(RandomSource& random, Host& host)
    : random_(random), host_(host), screen_(initial_screen()) {}

void GameSession::start() {
    start_game(state_, random_);
    show_new_game();
}

void GameSession::submit(const Input& input) {
    if (const Answer* reply = std::get_if<Answer>(&input); reply != nullptr && asking()) {
        handle(input);
        handle_waiting();
        return;
    }
    if (!busy() && waiting_.empty()) {
        handle(input);
        return;
    }
    // Only where the pointer came to rest matters to the preview, so a move
    // replaces a move that is still waiting right behind it.
    if (std::holds_alternative<PointerMoved>(input) && !waiting_.empty() &&
        std::holds_alternative<PointerMoved>(waiting_.back())) {
        waiting_.back() = input;
        return;
    }
    waiting_.push_back(input);
}

void GameSession::handle(const Input& input) {
    if (quitting_) return;
    if (watcher_) watcher_(input);
    std::visit(Overloaded{
                   [this](const BattleClick& c) { on_battle_click(c.at); },
                   [this](const PointerMoved& m) { on_pointer_moved(m.at); },
                   [this](const Buy& b) { buy(b.item); },
                   [this](const ConfirmPurchase&) { confirm(); },
                   [this](const NextStage&) { next_stage_now(); },
                   [this](const SaveGame&) { ask_to_save(); },
                   [this](const LoadGame&) { ask_to_load(); },
                   [this](const StartOver&) { start_over(); },
                   [this](const QuitGame&) { quit(); },
                   [this](const ChooseSpeed& s) { set_speed(state_, s.speed); },
                   [this](const UseRepairKit&) { use_repair_kit(state_); },
                   [this](const UseBooster&) { arm_booster(state_); },
                   [this](const ChooseShell& s) { choose_shell(state_, s.kind); },
                   [this](const MoveCursor& m) { move_cursor(m.dx, m.dy); },
                   [this](const OrderAtCursor&) {
                       const bool moving = state_.phase == Phase::Move;
                       on_battle_click(ui_.cursor);
                       // The keys aim from where they gave the move order.
                       if (moving && state_.phase == Phase::Attack) preview_aim(ui_.cursor);
                   },
                   [this](const Answer& a) { answer(a.yes); },
                   [this](const Sight& s) { aim_sight(s.at); },
                   [this](const SightLifted& s) { lift_sight(s.at); },
                   [this](const SightWithdrawn&) { withdraw_sight(); },
                   [this](const ExportSave&) { export_save(); },
                   [this](const LoadFile& f) { ask_to_load_file(f.file); },
                   [this](const NewVersionReady&) { tell_new_version(); },
               },
               input);
}

void GameSession::handle_waiting() {
    while (!waiting_.empty() && !busy() && !quitting_) {
        const Input input = waiting_.front();
        waiting_.pop_front();
        handle(input);
    }
}

std::optional<int> GameSession::advance() {
    if (!playing_) return std::nullopt;
    while (next_event_ < timeline_.events.size()) {
        const Event& e = timeline_.events[next_event_++];
        if (e.what == Happening::Pause) return e.amount;
        show_happening(e);
    }
    finish_turn();
    return std::nullopt;
}

// The box comes down before its answer is acted on, so that whatever the
// answer leads to may put up a box of its own.
void GameSession::answer(bool yes) {
    if (!ui_.box) return;
    const std::optional<UiState::Question> question = ui_.question;
    const SaveFileText picked = std::exchange(file_to_load_, SaveFileText{});
    ui_.box.reset();
    ui_.question.reset();
    if (!yes || !question) return;
    switch (*question) {
        case UiState::Question::Save:
            save_now();
            break;
        case UiState::Question::Replace:
            write_save();
            break;
        case UiState::Question::Load:
            load_now();
            break;
        case UiState::Question::LoadFile:
            load(picked, false);
            break;
    }
}

void GameSession::put_up(MessageBox box, std::optional<UiState::Question> question) {
    ui_.box = std::move(box);
    ui_.question = question;
}

const ScreenModel& GameSession::screen() {
    compose_screen(playing_ ? panel_ : state_, ui_, screen_);
    return screen_;
}

void GameSession::on_battle_click(Point at) {
    if (!awaiting_order(state_, ui_)) return;
    place_cursor(at);
    if (state_.phase == Phase::Move) {
        if (give_move_order(state_, at)) ui_.prompt = OrderPrompt::Attack;
    } else {
        begin_turn(at);
    }
}

void GameSession::begin_turn(Point at) {
    panel_ = state_;
    if (!play_turn(state_, random_, at, timeline_)) return;
    ui_.prompt = OrderPrompt::Acting;
    ui_.ghost_shown = false;
    ui_.scene.results = timeline_.results;
    next_event_ = 0;
    playing_ = true;
}

// The panel keeps showing the game as the turn began, but for what changes
// on it as the turn is seen: the score, the special shells and the turn.
void GameSession::show_happening(const Event& e) {
    cirrovane::show_happening(ui_.scene, e, panel_);
    switch (e.what) {
        case Happening::Sank:
        case Happening::Cleared:
            panel_.score = e.amount;
            break;
        case Happening::SpecialShellUsed:
            shells_held(panel_, e.shell) = e.amount;
            break;
        case Happening::ShellChoiceReset:
            panel_.chosen_shell = ShellKind::Normal;
            break;
        case Happening::TurnCounted:
            panel_.turn = e.amount;
            break;
        default:
            break;
    }
}

void GameSession::finish_turn() {
    playing_ = false;
    if (timeline_.outcome == TurnOutcome::Cleared) place_fleet(ui_.scene, state_);
    ui_.prompt = OrderPrompt::Move;
    cursor_to_player();
}

// The mouse's own point gives the order and the preview, as it always has;
// the cursor follows it as far as the battle area goes.
void GameSession::on_pointer_moved(Point at) {
    if (!awaiting_order(state_, ui_)) return;
    place_cursor(at);
    if (state_.phase == Phase::Move)
        preview_move(at);
    else
        preview_aim(at);
}

// The first sight of a finger keeps the preview as it was, to go back to.
void GameSession::aim_sight(Point at) {
    if (!awaiting_order(state_, ui_)) return;
    if (!ui_.aiming)
        ui_.aiming = UiState::Aiming{
            at, ui_.line, ui_.ghost_left, ui_.ghost_top, ui_.ghost_shown, ui_.cursor};
    on_pointer_moved(at);
    ui_.aiming->sight = ui_.cursor;
}

// Only a finger that came down while an order was awaited gives one.
void GameSession::lift_sight(Point at) {
    if (!ui_.aiming) return;
    ui_.aiming.reset();
    on_battle_click(at);
}

void GameSession::withdraw_sight() {
    if (!ui_.aiming) return;
    const UiState::Aiming before = *ui_.aiming;
    ui_.aiming.reset();
    ui_.line = before.line;
    ui_.ghost_left = before.ghost_left;
    ui_.ghost_top = before.ghost_top;
    ui_.ghost_shown = before.ghost_shown;
    ui_.cursor = before.cursor;
}

// A key moves the cursor, and the preview follows it just as it follows the
// mouse.
void GameSession::move_cursor(int dx, int dy) {
    if (!awaiting_order(state_, ui_)) return;
    place_cursor({ui_.cursor.x + static_cast<float>(dx), ui_.cursor.y + static_cast<float>(dy)});
    on_pointer_moved(ui_.cursor);
}

void GameSession::place_cursor(Point at) {
    // NaN compares false both ways and would pass a clamp unchanged.
    const auto inside = [](float v, float size) {
        return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, size - 1);
    };
    ui_.cursor = {inside(at.x, kBattleWidth), inside(at.y, kBattleHeight)};
}

void GameSession::cursor_to_player() {
    ui_.aiming.reset();  // a finger that aimed before play started anew aims no more
    const Ship& ship = player(state_);
    place_cursor({ship.x, ship.y});
    ++ui_.cursor_homed;
}

void GameSession::preview_move(Point at) {
    const Ship& ship = player(state_);
    UiState::Line& line = ui_.line;
    line.x1 = ship.x;
    line.y1 = ship.y;
    const float x = std::clamp(at.x, kPreviewMinX, kPreviewMaxX);
    const float y = std::clamp(at.y, kPreviewMinY, kPreviewMaxY);
    ui_.ghost_shown = true;
    line.tint = Tint::Blue;
    const Point end = reach_destination(state_, x, y);
    line.x2 = end.x;
    line.y2 = end.y;
    const int half = kGhostSize / 2;  // whole pixels, as the ghost is drawn
    ui_.ghost_top = end.y - half;
    ui_.ghost_left = end.x - half;
}

void GameSession::preview_aim(Point at) {
    const Ship& ship = player(state_);
    UiState::Line& line = ui_.line;
    const float a = angle_to(at.y - ship.dest_y, at.x - ship.dest_x);
    line.tint = Tint::Red;
    line.x1 = ship.dest_x;
    line.y1 = ship.dest_y;
    line.x2 = static_cast<float>(ship.dest_x +
                                 ship.range * static_cast<float>(portable_cos(a)) * kAimLineShare);
    line.y2 = static_cast<float>(ship.dest_y +
                                 ship.range * static_cast<float>(portable_sin(a)) * kAimLineShare);
}

void GameSession::buy(RefitItem item) {
    if (state_.screen != Screen::Refit) return;
    select_item(state_, item);
    ui_.description = UiState::Description::Item;
    ui_.described_item = item;
    ui_.described_price = price_of(state_, item);
    ui_.confirm_shown = true;
}

void GameSession::confirm() {
    if (state_.screen != Screen::Refit || !ui_.confirm_shown) return;
    confirm_purchase(state_);
    ui_.description = UiState::Description::Blank;
    ui_.confirm_shown = false;
}

void GameSession::next_stage_now() {
    if (state_.screen != Screen::Refit) return;
    next_stage(state_);
    cursor_to_player();
}

void GameSession::start_over() {
    new_game(state_, random_);
    show_new_game();
}

void GameSession::show_new_game() {
    ui_.scene.board = BattleScene::Board::Hidden;
    ui_.scene.blast.shown = false;
    place_fleet(ui_.scene, state_);
    // The line folds onto the player and draws nothing until the pointer moves.
    const Ship& ship = player(state_);
    ui_.line.x1 = ui_.line.x2 = ship.x;
    ui_.line.y1 = ui_.line.y2 = ship.y;
    ui_.ghost_shown = false;
    cursor_to_player();
}

void GameSession::quit() {
    quitting_ = true;
    waiting_.clear();
    host_.quit();
}

}  // namespace cirrovane
