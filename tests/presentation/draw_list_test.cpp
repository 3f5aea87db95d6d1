/*
 * Tests draw_battle_area, which turns a battle area model into a DrawList whose items are painted
 * in list order over a background colour. everything() builds an area with every element shown,
 * and kind_of names each item's shape so a test can check the whole paint order as one string. The
 * tests check that order, rounding to whole pixels, the fonts and colours of text, and that the
 * crosshair and focus ring appear only when the focus flag is true. The last test uses a freshly
 * started session to show that hidden sprites add no items.
 */
#include "screen/draw_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "screen/compose.h"
#include "test_session.h"

namespace cirrovane::testing {
namespace {

// A battle area with one of everything in sight: ships, the ghost, a shell,
// the blast, a label, the preview, the damage figure and the board.
BattleAreaModel everything() {
    BattleAreaModel area;
    // Every ship slot gets an enemy picture spaced 10 pixels apart along x and a label whose text
    // is its index; the first test's expected order counts six of each.
    for (std::size_t s = 0; s < area.ships.size(); ++s) {
        area.ships[s] = {Picture::Enemy, 10.0f * static_cast<float>(s), 20, 16, 16, true};
        area.ship_labels[s] = {std::to_string(s), 30, 20.4f + 15 * static_cast<float>(s), true};
    }
    // Slot 0 becomes the player's, which the first test expects at item 5, last among the ships,
    // and its label "0" at item 14, last among the labels.
    area.ships[0].picture = Picture::Player;
    // Fractional coordinates check rounding: 50.5 becomes 51 and 60.49 becomes 60 in the drawn
    // picture.
    area.ghost = {Picture::Ghost, 50.5f, 60.49f, 16, 16, true};
    area.shells[3] = {Picture::Shell, 70, 80, 7, 7, true};
    area.blast = {Picture::Blast, 90, 100, 16, 16, true};
    area.preview = {1, 2, 3, 4, Tint::Blue};
    area.damage = {"42", 95, 105, true};
    // The "\r\n" is expected to come out as a plain "\n" in the board's text.
    area.board = {"Stage 1\r\nClear", 160, 96, true};
    // The crosshair is expected centred on (120, 46), the cursor rounded to whole pixels.
    area.cursor = {120.4f, 45.6f, true};
    return area;
}

std::string kind_of(const DrawItem& item) {
    return std::visit(
        [](const auto& shape) -> std::string {
            using T = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<T, DrawPicture>) return "picture";
            if constexpr (std::is_same_v<T, DrawText>) return "text";
            if constexpr (std::is_same_v<T, DrawLine>) return "line";
            // Any shape other than a picture, text or line is counted as a box.
            return "box";
        },
        item.shape);
}

TEST(DrawList, PaintsEverythingBottomFirstWithThePlayersShipOnTopOfTheShips) {
    DrawList list;
    draw_battle_area(everything(), true, list);
    EXPECT_EQ(list.background, (Rgb{224, 240, 255}));
    std::string kinds;
    for (const DrawItem& item : list.items)
        kinds += kind_of(item) + " ";
    EXPECT_EQ(kinds,
              "picture picture picture picture picture picture "  // ships, escorts first
              "picture picture picture "                          // ghost, shell, blast
              "text text text text text text "                    // labels
              "line text text "                                   // preview, damage, board
              "box box box box box box box box ");                // crosshair, focus ring
    EXPECT_EQ(std::get<DrawPicture>(list.items[5].shape).picture, Picture::Player);
    EXPECT_EQ(std::get<DrawPicture>(list.items[6].shape),
              (DrawPicture{Picture::Ghost, 51, 60, 16, 16}))
        << "placed on whole pixels";
    EXPECT_EQ(std::get<DrawText>(list.items[14].shape).text, "0") << "the player's label on top";
    // Every item's key must lie below kDrawKeys and be used only once.
    std::set<std::uint16_t> keys;
    for (const DrawItem& item : list.items) {
        EXPECT_LT(item.key, kDrawKeys);
        EXPECT_TRUE(keys.insert(item.key).second) << "key " << item.key << " twice";
    }
}

TEST(DrawList, TextHasItsFontColourAndLines) {
    DrawList list;
    draw_battle_area(everything(), false, list);
    // Item 9 is the first label: six ships, then the ghost, shell and blast come before it.
    const auto& label = std::get<DrawText>(list.items[9].shape);
    EXPECT_EQ(label.font, (Font{Face::Desktop, 12, false, false}));
    EXPECT_EQ(label.colour, (Rgb{0, 0, 0}));
    // With no focus there are no boxes, so the list ends with the preview line, the damage figure
    // and then the board.
    const auto& damage = std::get<DrawText>(list.items[list.items.size() - 2].shape);
    EXPECT_EQ(damage.text, "42");
    EXPECT_EQ(damage.font, (Font{Face::Gothic, 13, true, false}));
    EXPECT_EQ(damage.colour, (Rgb{255, 0, 0}));
    const auto& board = std::get<DrawText>(list.items.back().shape);
    EXPECT_EQ(board.text, "Stage 1\nClear");
    EXPECT_EQ(board.font, (Font{Face::Gothic, 21, false, true}));
    EXPECT_TRUE(board.centred);
    const auto& line = std::get<DrawLine>(list.items[list.items.size() - 3].shape);
    EXPECT_EQ(line, (DrawLine{1, 2, 3, 4, 2, Rgb{0, 0, 255}}));
}

// Only the keys use the crosshair, and the keys go where the focus is; the
// ring shows the focus by an outline of the area's edge.
TEST(DrawList, TheCrosshairAndTheFocusRingShowOnlyWithTheFocus) {
    BattleAreaModel area = everything();
    DrawList list;
    draw_battle_area(area, false, list);
    for (const DrawItem& item : list.items)
        EXPECT_FALSE(std::holds_alternative<FillBox>(item.shape));

    draw_battle_area(area, true, list);
    const Rgb ink{0, 0, 0}, ring{48, 140, 198};
    // Each arm is 4 long and 1 thick, leaving a gap around the centre: x 119 to 121 and y 45 to 47
    // stay open.
    const FillBox expected[] = {
        {115, 46, 4, 1, ink}, {122, 46, 4, 1, ink},    // left and right of (120, 46)
        {120, 41, 1, 4, ink}, {120, 48, 1, 4, ink},    // above and below
        {0, 0, 400, 1, ring}, {0, 199, 400, 1, ring},  // the ring's top and bottom
        {0, 0, 1, 200, ring}, {399, 0, 1, 200, ring},  // and its sides
    };
    // The eight boxes close the list, crosshair first, then the ring.
    const std::size_t first = list.items.size() - 8;
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(std::get<FillBox>(list.items[first + i].shape), expected[i]) << i;

    // With the cursor hidden but the focus kept, only the ring's four boxes remain.
    area.cursor.shown = false;  // a turn plays: the keys wait
    draw_battle_area(area, true, list);
    EXPECT_EQ(std::get<FillBox>(list.items[list.items.size() - 4].shape), expected[4]);
    EXPECT_EQ(list.items.size(), first + 4);
}

TEST(DrawList, WhatIsHiddenIsLeftOut) {
    TestSession game;
    game.start();
    DrawList list;
    draw_battle_area(game.screen().battle, false, list);
    std::size_t pictures = 0;
    for (const DrawItem& item : list.items)
        if (std::holds_alternative<DrawPicture>(item.shape)) ++pictures;
    std::size_t ships = 0;
    for (const Sprite& ship : game.screen().battle.ships)
        ships += ship.shown ? 1 : 0;
    EXPECT_EQ(pictures, ships) << "no ghost, shell or blast before the first order";
}

}  // namespace
}  // namespace cirrovane::testing
