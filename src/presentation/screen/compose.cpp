/*
 * Builds the screen model a front end draws, from the game state and the interface state.
 * compose_screen fills the panel readouts, the refit description and the battle area's sprites and
 * labels. It then derives each control's spoken name and warning, and last the battle area's
 * spoken summary. initial_screen gives the model at start from the layout's own captions, and
 * keys_after picks where keyboard focus goes when a control is hidden.
 */
#include "screen/compose.h"

#include <array>
#include <cmath>

#include "battle/items.h"

namespace cirrovane {

namespace {

constexpr int kLabelGap = 5;  // a ship's label stands this far right of its picture

// The tint defaults to black, so setting a caption without one clears an earlier red.
void set(WidgetState& w, std::string caption, Tint tint = Tint::Black) {
    w.caption = std::move(caption);
    w.tint = tint;
}

Sprite sprite(Picture picture, const BattleScene::Place& place, int width, int height) {
    return {picture, place.left, place.top, width, height, place.shown};
}

// Fills the bottom panel from the player's ship and the stores. Durability 100 with 81 damage
// turns red and with 80 does not; fuel turns red at 9 or less.
void compose_panel(const GameState& state, const UiState& ui, ScreenModel& out) {
    const Ship& ship = player(state);
    set(out[Widget::UseBooster], booster_caption(state.boosters));
    set(out[Widget::UseRepairKit], repair_kit_caption(state.repair_kits));
    set(out[Widget::OrderPrompt], prompt_caption(ui.prompt), Tint::Blue);
    set(out[Widget::NormalShell], shell_caption(ShellKind::Normal, 0));
    set(out[Widget::SwallowShell], shell_caption(ShellKind::Swallow, state.swallow_shells));
    set(out[Widget::BurstShell], shell_caption(ShellKind::Burst, state.burst_shells));
    // Only the option matching the chosen kind is checked.
    for (ShellKind kind : kShellKinds)
        out[option_for(kind)].checked = state.chosen_shell == kind;
    set(out[Widget::TurnReadout], turn_caption(state.turn), Tint::Blue);
    // Red once less than a fifth is left. The ratio is taken as a real, so a
    // durability of 0 with no damage is not red and one with damage is.
    const double hurt = static_cast<double>(ship.damage) / ship.durability;
    set(out[Widget::DurabilityReadout], durability_caption(ship),
        hurt > 0.8 ? Tint::Red : Tint::Black);
    set(out[Widget::FuelReadout], fuel_caption(ship.fuel), ship.fuel > 9 ? Tint::Black : Tint::Red);
    set(out[Widget::SpeedReadout], speed_readout_caption(ship.speed));
    set(out[Widget::ScoreReadout], score_caption(state.score), Tint::Blue);
    set(out[Widget::PowerReadout], power_caption(ship.power));
    set(out[Widget::RangeReadout], range_caption(ship.range));
    set(out[Widget::GunsReadout], guns_caption(ship.guns));
}

// The description is one of three things: the starting caption, an item with its price, or empty.
// The confirm button's visibility follows ui.
void compose_refit(const UiState& ui, ScreenModel& out) {
    switch (ui.description) {
        case UiState::Description::AtStart:
            set(out[Widget::ItemDescription], kItemDescriptionAtStart);
            break;
        case UiState::Description::Item:
            set(out[Widget::ItemDescription],
                item_description(ui.described_item, ui.described_price));
            break;
        case UiState::Description::Blank:
            set(out[Widget::ItemDescription], "");
            break;
    }
    out[Widget::ConfirmPurchase].shown = ui.confirm_shown;
}

// Two label boxes overlap; each is label_width of its text wide and kLabelHeight high. The
// comparisons are strict, so boxes that only touch do not cover: a 40-wide label at left 10 and
// one at left 50 sit side by side.
bool covers(const PlacedText& a, const PlacedText& b) {
    return a.left < b.left + static_cast<float>(label_width(b.text)) &&
           b.left < a.left + static_cast<float>(label_width(a.text)) &&
           a.top < b.top + kLabelHeight && b.top < a.top + kLabelHeight;
}

// Labels are placed from the top of the drawing order down, so the player's
// stays beside its ship. Each next one that would cover a label already
// placed steps a label's height up, or, where that is covered too or out of
// the top of the area, down; where neither is clear it stays beside its
// ship. A label so never stands further than that one step from its ship.
void keep_labels_apart(BattleAreaModel& out) {
    // Holds one pointer per shown label already placed, at most one per ship slot.
    std::array<const PlacedText*, kShipSlots> placed{};
    std::size_t count = 0;
    const auto free = [&](const PlacedText& label) {
        for (std::size_t i = 0; i < count; ++i)
            if (covers(label, *placed[i])) return false;
        return true;
    };
    for (auto slot = out.ship_order.rbegin(); slot != out.ship_order.rend(); ++slot) {
        PlacedText& label = out.ship_labels[static_cast<std::size_t>(*slot)];
        if (!label.shown) continue;
        const float beside = label.top;
        if (!free(label)) {
            label.top = beside - kLabelHeight;
            // A step up that would leave the area's top is refused as if covered. With a label
            // beside its ship at top 10, up gives -5, so 25 is tried next; if that is covered too,
            // the label goes back to 10.
            if (label.top < 0 || !free(label)) {
                label.top = beside + kLabelHeight;
                if (!free(label)) label.top = beside;
            }
        }
        // A label left overlapping is recorded too, so later labels avoid it.
        placed[count++] = &label;
    }
}

void compose_battle(const GameState& state, const UiState& ui, BattleAreaModel& out) {
    const BattleScene& scene = ui.scene;
    for (int s = 0; s < kShipSlots; ++s) {
        const Ship& ship = state.ships[static_cast<std::size_t>(s)];
        const BattleScene::Place& place = scene.ships[static_cast<std::size_t>(s)];
        out.ships[static_cast<std::size_t>(s)] =
            sprite(picture_of(ship.hull), place, ship.width, ship.height);
        PlacedText& label = out.ship_labels[static_cast<std::size_t>(s)];
        label.text = ship_label(s, ship);
        // The label starts 5 pixels past the picture's right edge, level with its top.
        label.left = place.left + ship.width + kLabelGap;
        label.top = place.top;
        label.shown = place.shown;
    }
    out.ghost = {Picture::Ghost, ui.ghost_left, ui.ghost_top,
                 kGhostSize,     kGhostSize,    ui.ghost_shown};
    for (std::size_t k = 0; k < out.shells.size(); ++k)
        out.shells[k] = sprite(Picture::Shell, scene.shells[k], kShellSize, kShellSize);
    out.blast = sprite(Picture::Blast, scene.blast, kBlastSize, kBlastSize);
    out.preview = {ui.line.x1, ui.line.y1, ui.line.x2, ui.line.y2, ui.line.tint};
    out.damage = {std::to_string(scene.damage_shown), scene.damage_left, scene.damage_top,
                  scene.blast.shown};
    out.board.left = kBoardLeft;
    out.board.top = kBoardTop;
    out.board.shown = scene.board != BattleScene::Board::Hidden;
    // While hidden, the board keeps its starting text.
    out.board.text = scene.board == BattleScene::Board::Results    ? results_board(scene.results)
                     : scene.board == BattleScene::Board::GameOver ? kGameOverBoard
                                                                   : kBoardAtStart;
    // Runs once every label has its text and its place beside its ship, since moving a label needs
    // its width and the other labels' places.
    keep_labels_apart(out);
    out.fleet_placed = scene.fleet_placed;
    out.keys_home = ui.cursor_homed;
    // Shown while the game waits for an order: in a turn, keys wait for its
    // end.
    out.cursor = {ui.cursor.x, ui.cursor.y, awaiting_order(state, ui)};
    out.sight = {ui.aiming ? ui.aiming->sight.x : 0, ui.aiming ? ui.aiming->sight.y : 0,
                 ui.aiming.has_value() && awaiting_order(state, ui)};
}

// Captions are what a screen reader says; an empty one gives way to the
// control's role, and a red readout is a warning.
void compose_speech(ScreenModel& out) {
    for (const WidgetPlan& plan : window_layout()) {
        WidgetState& w = out[plan.widget];
        w.spoken_name = w.caption.empty() ? plan.spoken_when_empty : w.caption;
        w.spoken_description = w.tint == Tint::Red ? "警告" : "";
    }
}

}  // namespace

void compose_screen(const GameState& state, const UiState& ui, ScreenModel& out) {
    const bool battle = state.screen == Screen::Battle;
    out[Widget::BattleFrame].shown = battle;
    set(out[Widget::BattleFrame], stage_caption(state.stage));
    out[Widget::RefitPanel].shown = !battle;
    compose_panel(state, ui, out);
    compose_refit(ui, out);
    compose_battle(state, ui, out.battle);
    out.speed_checked = current_speed(state);
    out.box = ui.box;
    compose_speech(out);
    // This must follow compose_speech, which sets every control's spoken description, the battle
    // area's included, and would overwrite the summary. It also reads the captions and the battle
    // model composed above.
    out[Widget::BattleArea].spoken_description = describe_battle(out);
}

ScreenModel initial_screen() {
    ScreenModel screen;
    for (const WidgetPlan& plan : window_layout()) {
        WidgetState& w = screen[plan.widget];
        w.caption = plan.caption;
        w.tint = plan.tint;
    }
    // At start the battle frame shows, the refit panel and the confirm button do not, and the
    // normal shell is checked.
    screen[Widget::RefitPanel].shown = false;
    screen[Widget::ConfirmPurchase].shown = false;
    screen[Widget::NormalShell].checked = true;
    compose_speech(screen);
    return screen;
}

// Searches forward from the hidden control in layout order, wrapping round, for the next control
// that takes keys and is shown along with its container. From index 5 it tries 6 to 32, then 0 to
// 4, and it returns hidden itself when none qualifies.
Widget keys_after(const ScreenModel& screen, Widget hidden) {
    const auto shows = [&screen](Widget w) {
        // Only the immediate container is checked; a frame is its own container.
        return screen[w].shown && screen[plan_of(w).parent].shown;
    };
    const std::size_t from = index_of(hidden);
    for (std::size_t step = 1; step < kWidgets; ++step) {
        const WidgetPlan& plan = window_layout()[(from + step) % kWidgets];
        const bool takes_keys = plan.kind == WidgetKind::BattleArea ||
                                plan.kind == WidgetKind::Button ||
                                plan.kind == WidgetKind::ShellOption;
        if (takes_keys && shows(plan.widget)) return plan.widget;
    }
    return hidden;
}

// Builds lines joined with "\n": the prompt, the cursor when shown, the shown ship labels in slot
// order separated by spaces, then each non-empty line of the board.
std::string describe_battle(const ScreenModel& screen) {
    std::string text = screen[Widget::OrderPrompt].caption;
    if (screen.battle.cursor.shown)
        text += "\n" + cursor_caption(screen.battle.cursor.x, screen.battle.cursor.y);
    std::string ships;
    for (const PlacedText& label : screen.battle.ship_labels) {
        if (!label.shown) continue;
        if (!ships.empty()) ships += ' ';
        ships += label.text;
    }
    if (!ships.empty()) text += "\n" + ships;
    if (screen.battle.board.shown) {
        std::string_view board = screen.battle.board.text;
        while (!board.empty()) {
            const std::size_t end = board.find("\r\n");
            const std::string_view line = board.substr(0, end);
            if (!line.empty()) text += "\n" + std::string(line);
            // A board without a trailing "\r\n" ends here at npos. One with it ends when the
            // remainder becomes empty.
            board = end == std::string_view::npos ? std::string_view{} : board.substr(end + 2);
        }
    }
    return text;
}

}  // namespace cirrovane
