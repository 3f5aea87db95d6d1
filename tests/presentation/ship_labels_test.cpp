// Ships that overlap in the battle area: the player's is drawn on top, and
// the labels are kept apart so that each can be read.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sample_save.h"
#include "screen/compose.h"
#include "test_session.h"

namespace cirrovane::testing {
namespace {

struct Centre {
    float x, y;
};

// A stage-1 battle of the player, the flagship and one escort at these
// centres, as the battle area shows it.
BattleAreaModel battle_with(Centre player_at, Centre flagship_at, Centre escort_at) {
    TestSession game;
    game.start(stage_one_fleet(200, 100, 300, 60, 320, 140));
    GameState state = game.state();
    const Centre centres[] = {player_at, flagship_at, escort_at};
    for (std::size_t s = 0; s < 3; ++s) {
        state.ships[s].x = centres[s].x;
        state.ships[s].y = centres[s].y;
    }
    UiState ui = game.session.ui();
    place_fleet(ui.scene, state);
    ScreenModel screen = initial_screen();
    compose_screen(state, ui, screen);
    return screen.battle;
}

TEST(ShipLabels, StepALabelsHeightUpOrDownToStandClearOrStayByTheirShips) {
    struct Case {
        const char* what;
        Centre player, flagship, escort;
        float player_top, flagship_top, escort_top;
    };
    // Every ship is 16 pixels square: its label's top is 8 above its centre.
    const Case cases[] = {
        {"apart", {100, 100}, {300, 60}, {320, 140}, 92, 52, 132},
        {"the flagship on the player", {200, 100}, {200, 100}, {320, 140}, 92, 77, 132},
        // Above is taken: below is clear.
        {"all three on one point", {200, 100}, {200, 100}, {200, 100}, 92, 77, 107},
        {"the escort a little below the player", {200, 100}, {300, 60}, {210, 105}, 92, 52, 112},
        // No room above: below, or, where that is taken too, beside its ship.
        {"on one point at the top", {200, 10}, {200, 10}, {200, 10}, 2, 17, 2},
        {"an escort's label on the flagship's", {50, 150}, {150, 100}, {160, 95}, 142, 92, 72},
        // Neither a step up nor a step down is clear: it stays beside its ship.
        {"an escort between two labels", {200, 100}, {200, 70}, {200, 80}, 92, 62, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BattleAreaModel area = battle_with(c.player, c.flagship, c.escort);
        EXPECT_EQ(area.ship_labels[0].top, c.player_top);
        EXPECT_EQ(area.ship_labels[1].top, c.flagship_top);
        EXPECT_EQ(area.ship_labels[2].top, c.escort_top);
        for (std::size_t s = 0; s < 3; ++s)
            EXPECT_EQ(area.ship_labels[s].left, area.ships[s].left + 21) << s;
    }
}

// How far a shown label stands from its own place, level with the top of
// its ship's picture, at the farthest.
float farthest_label(const BattleAreaModel& area) {
    float farthest = 0;
    for (std::size_t s = 0; s < kShipSlots; ++s)
        if (area.ship_labels[s].shown)
            farthest = std::max(farthest, std::abs(area.ship_labels[s].top - area.ships[s].top));
    return farthest;
}

// Fleets as they start, on every seed: a new game (two enemies) and the
// sample game set out at later stages (up to five). A label steps aside by
// a label's height at most, or stays by its ship.
TEST(ShipLabels, StayWithinALabelsHeightOfTheirShipsAtEveryStart) {
    constexpr int kSeeds = 250;
    for (const whole stage : {1, 4, 9, 30}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        float farthest = 0;
        int farthest_seed = 0, starts_beyond = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            TestSession game(static_cast<std::uint64_t>(seed));
            game.start();
            if (stage > 1) {
                SaveRecord record = kSample;
                record[SaveLine::Stage] = stage;
                game.set_out(record);
            }
            ASSERT_EQ(game.state().stage, stage);
            const float far = farthest_label(game.screen().battle);
            if (far > kLabelHeight) ++starts_beyond;
            if (far > farthest) farthest = far, farthest_seed = seed;
        }
        EXPECT_LE(farthest, kLabelHeight) << "seed " << farthest_seed << "; " << starts_beyond
                                          << " of " << kSeeds << " starts beyond";
    }
}

TEST(ShipLabels, ThePlayersShipAndLabelAreDrawnLastThenTheFlagshipsThenTheEscorts) {
    const BattleAreaModel area = battle_with({200, 100}, {200, 100}, {200, 100});
    EXPECT_EQ(area.ship_order, (std::array<int, kShipSlots>{5, 4, 3, 2, 1, 0}));
}

// The box a label is kept apart by is as wide as its characters at the
// widths the layout takes for them.
TEST(ShipLabels, AreKeptApartByTheirWholeWidth) {
    EXPECT_EQ(label_width("▲0(100/30)"), 12 + 9 * 8);
    EXPECT_EQ(label_width("5(-12/25)"), 9 * 8);
    EXPECT_EQ(label_width(""), 0);
}

}  // namespace
}  // namespace cirrovane::testing
