#include "screen/draw_list.h"

#include <cmath>

namespace cirrovane {

namespace {

// What each key stands for: the ships, the move ghost, the shells, the blast,
// the ship labels, the preview line, the damage figure, the board, the
// crosshair's arms and the focus ring's sides.
constexpr std::uint16_t kShipKeys = 0;
constexpr std::uint16_t kGhostKey = kShipKeys + kShipSlots;
constexpr std::uint16_t kShellKeys = kGhostKey + 1;
constexpr std::uint16_t kBlastKey = kShellKeys + kShipSlots * kMostGuns;
constexpr std::uint16_t kLabelKeys = kBlastKey + 1;
constexpr std::uint16_t kPreviewKey = kLabelKeys + kShipSlots;
constexpr std::uint16_t kDamageKey = kPreviewKey + 1;
constexpr std::uint16_t kBoardKey = kDamageKey + 1;
constexpr std::uint16_t kCrosshairKeys = kBoardKey + 1;
constexpr std::uint16_t kRingKeys = kCrosshairKeys + 4;
static_assert(kRingKeys + 4 == kDrawKeys);

int px(float v) { return static_cast<int>(std::lround(v)); }

void add(DrawList& out, std::uint16_t key, Shape shape) {
    out.items.push_back({key, std::move(shape)});
}

void add_sprite(DrawList& out, std::uint16_t key, const Sprite& sprite) {
    if (!sprite.shown) return;
    add(out, key,
        DrawPicture{sprite.picture, px(sprite.left), px(sprite.top), sprite.width, sprite.height});
}

void add_text(DrawList& out, std::uint16_t key, const PlacedText& text, const TextStyle& style,
              Tint tint, bool centred) {
    if (!text.shown || text.text.empty()) return;
    add(out, key,
        DrawText{text_lines(text.text), px(text.left), px(text.top), font_of(style), rgb_of(tint),
                 centred});
}

// Whole pixels, filled rather than stroked, so that the arms stay one pixel
// of the area wide and sharp at every scale.
void add_crosshair(DrawList& out, const Crosshair& cursor) {
    const int x = px(cursor.x), y = px(cursor.y);
    const int arm = kCrosshairReach - kCrosshairGap + 1;
    const Rgb ink = kCrosshairColour;
    add(out, kCrosshairKeys + 0, FillBox{x - kCrosshairReach, y, arm, 1, ink});
    add(out, kCrosshairKeys + 1, FillBox{x + kCrosshairGap, y, arm, 1, ink});
    add(out, kCrosshairKeys + 2, FillBox{x, y - kCrosshairReach, 1, arm, ink});
    add(out, kCrosshairKeys + 3, FillBox{x, y + kCrosshairGap, 1, arm, ink});
}

// An outline alone, so that the sky keeps its colour: a tinted sky would be
// seen for the whole game by a player of the keys.
void add_focus_ring(DrawList& out) {
    const Rgb ring = kFocusRingColour;
    add(out, kRingKeys + 0, FillBox{0, 0, kBattleWidth, 1, ring});
    add(out, kRingKeys + 1, FillBox{0, kBattleHeight - 1, kBattleWidth, 1, ring});
    add(out, kRingKeys + 2, FillBox{0, 0, 1, kBattleHeight, ring});
    add(out, kRingKeys + 3, FillBox{kBattleWidth - 1, 0, 1, kBattleHeight, ring});
}

}  // namespace

std::uint16_t ship_key(int slot) { return static_cast<std::uint16_t>(kShipKeys + slot); }

std::uint16_t label_key(int slot) { return static_cast<std::uint16_t>(kLabelKeys + slot); }

void draw_battle_area(const BattleAreaModel& model, bool focused, DrawList& out) {
    out.background = kSkyColour;
    out.items.clear();
    for (const int slot : model.ship_order)
        add_sprite(out, ship_key(slot), model.ships[static_cast<std::size_t>(slot)]);
    add_sprite(out, kGhostKey, model.ghost);
    for (std::size_t k = 0; k < model.shells.size(); ++k)
        add_sprite(out, static_cast<std::uint16_t>(kShellKeys + k), model.shells[k]);
    add_sprite(out, kBlastKey, model.blast);
    for (const int slot : model.ship_order)
        add_text(out, label_key(slot), model.ship_labels[static_cast<std::size_t>(slot)],
                 TextStyle{}, Tint::Black, false);
    const PreviewLine& line = model.preview;
    add(out, kPreviewKey,
        DrawLine{line.x1, line.y1, line.x2, line.y2, kPreviewLineWidth, rgb_of(line.tint)});
    add_text(out, kDamageKey, model.damage, kDamageStyle, Tint::Red, false);
    add_text(out, kBoardKey, model.board, kBoardStyle, Tint::Black, true);
    // A finger's sight shows whatever has the focus; the keys' cursor only
    // with it. They stand on the same pixel when both show.
    if (model.sight.shown)
        add_crosshair(out, model.sight);
    else if (focused && model.cursor.shown)
        add_crosshair(out, model.cursor);
    if (focused) add_focus_ring(out);
}

}  // namespace cirrovane
