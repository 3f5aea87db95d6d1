/*
 * Checks how compose_screen turns a GameState into the battle screen's readout captions, spoken
 * names, tints and checked options, and how ship_label and results_board format their text. Each
 * test builds a game from some_game, changes only the fields under test and composes a fresh
 * screen through shown, so no interaction state takes part.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/captions.h"
#include "screen/compose.h"

namespace cirrovane::testing {
namespace {

// The screen of a game on the battle area, as nothing is being done.
ScreenModel shown(const GameState& state) {
    // Starting from initial_screen leaves any widget the composer does not touch at its defaults,
    // and the default UiState means no interaction is in progress.
    ScreenModel screen = initial_screen();
    compose_screen(state, UiState{}, screen);
    return screen;
}

// A stage-one game at turn one with a 20 ms frame, which the speed test maps to the Normal option.
// The player ship has 100 durability, 30 fuel and one gun.
GameState some_game() {
    GameState state;
    state.stage = 1;
    state.turn = 1;
    state.frame_ms = 20;
    Ship& me = state.ships[kPlayer];
    me.durability = 100;
    me.fuel = 30;
    me.guns = 1;
    return state;
}

TEST(Readouts, ShowEveryFigureOfThePanel) {
    GameState state = some_game();
    Ship& me = state.ships[kPlayer];
    // The durability readout shows what is left rather than the total, so 150 less 20 damage gives
    // the expected 耐久 130.
    me.durability = 150;
    me.damage = 20;
    me.power = 35;
    me.speed = 40;
    me.range = 180;
    me.guns = 3;
    me.fuel = 12;
    state.swallow_shells = 4;
    state.burst_shells = 0;
    state.repair_kits = 2;
    state.boosters = 10;
    // A negative score must still print with its sign, as 得点 -5.
    state.score = -5;
    state.turn = 12;
    // The stage number has no readout of its own and appears in the battle frame's caption.
    state.stage = 9;
    const ScreenModel screen = shown(state);
    const struct {
        Widget widget;
        const char* caption;
    } readouts[] = {
        {Widget::DurabilityReadout, "耐久 130"}, {Widget::PowerReadout, "威力 35"},
        {Widget::SpeedReadout, "船速 40"},       {Widget::RangeReadout, "射程 180"},
        {Widget::GunsReadout, "砲数 3"},         {Widget::FuelReadout, "燃料 12"},
        {Widget::SwallowShell, "飛燕弾 4"},      {Widget::BurstShell, "炸裂弾 0"},
        {Widget::NormalShell, "通常弾"},         {Widget::UseRepairKit, "修理キット 2"},
        {Widget::UseBooster, "ブースター 10"},   {Widget::ScoreReadout, "得点 -5"},
        {Widget::TurnReadout, "ターン 12"},      {Widget::BattleFrame, "ステージ 9"},
    };
    // Each caption is compared both as the shown text and as the accessible name. The object name
    // in the failure output says which widget failed.
    for (const auto& r : readouts) {
        EXPECT_EQ(screen[r.widget].caption, r.caption) << plan_of(r.widget).object_name;
        // What a screen reader says is what the readout shows.
        EXPECT_EQ(screen[r.widget].spoken_name, r.caption) << plan_of(r.widget).object_name;
    }
    // The headings are blue, the figures black.
    EXPECT_EQ(screen[Widget::ScoreReadout].tint, Tint::Blue);
    EXPECT_EQ(screen[Widget::TurnReadout].tint, Tint::Blue);
    EXPECT_EQ(screen[Widget::OrderPrompt].tint, Tint::Blue);
    EXPECT_EQ(screen[Widget::PowerReadout].tint, Tint::Black);
}

// Red, and a warning for a screen reader, once less than a fifth of the
// durability is left, and once the tank holds less than 10.
TEST(Readouts, TurnRedOnBothSidesOfTheirThresholds) {
    struct Case {
        whole durability, damage, fuel;
        Tint durability_tint, fuel_tint;
    };
    const Tint black = Tint::Black, red = Tint::Red;
    // Each pair straddles a threshold. Durability turns red when five times what is left falls
    // below the total. 20 left of 100 gives 100, which is not below, so black. 19 gives 95, so
    // red. 31 of 153 gives 155, black, and 30 gives 150, red. Fuel turns red below 10, so 10 stays
    // black and 9 turns red.
    const Case cases[] = {
        {100, 80, 10, black, black},  // 20 of 100 left, fuel 10
        {100, 81, 9, red, red},       // 19 left, fuel 9
        {153, 122, 1, black, red},    // 31 of 153 left is more than a fifth
        {153, 123, 0, red, red},      // 30 left is less
        {100, 0, 0, black, red},      // undamaged, tank empty
        {100, 100, 30, red, black},   // sunk
    };
    for (const Case& c : cases) {
        GameState state = some_game();
        state.ships[kPlayer].durability = c.durability;
        state.ships[kPlayer].damage = c.damage;
        state.ships[kPlayer].fuel = c.fuel;
        const ScreenModel screen = shown(state);
        const WidgetState& durability = screen[Widget::DurabilityReadout];
        const WidgetState& fuel = screen[Widget::FuelReadout];
        EXPECT_EQ(durability.tint, c.durability_tint) << c.damage << " of " << c.durability;
        // The spoken description carries the warning only when the tint is red, and is empty
        // otherwise.
        EXPECT_EQ(durability.spoken_description, c.durability_tint == red ? "警告" : "")
            << c.damage << " of " << c.durability;
        EXPECT_EQ(fuel.tint, c.fuel_tint) << "fuel " << c.fuel;
        EXPECT_EQ(fuel.spoken_description, c.fuel_tint == red ? "警告" : "") << "fuel " << c.fuel;
    }
}

TEST(Readouts, TheCheckedShellAndSpeedFollowTheGame) {
    GameState state = some_game();
    // The three shell options act as one group: only the chosen kind is checked.
    for (ShellKind kind : {ShellKind::Normal, ShellKind::Swallow, ShellKind::Burst}) {
        state.chosen_shell = kind;
        const ScreenModel screen = shown(state);
        EXPECT_EQ(screen[Widget::NormalShell].checked, kind == ShellKind::Normal);
        EXPECT_EQ(screen[Widget::SwallowShell].checked, kind == ShellKind::Swallow);
        EXPECT_EQ(screen[Widget::BurstShell].checked, kind == ShellKind::Burst);
    }
    // Only the five listed frame times check a speed option. 12 ms lies between Fast and
    // RatherFast, so no option is checked.
    const struct {
        float frame_ms;
        std::optional<AnimationSpeed> checked;
    } speeds[] = {
        {30, AnimationSpeed::Slow},   {25, AnimationSpeed::RatherSlow},
        {20, AnimationSpeed::Normal}, {15, AnimationSpeed::RatherFast},
        {10, AnimationSpeed::Fast},   {12, std::nullopt},
    };
    for (const auto& s : speeds) {
        state.frame_ms = s.frame_ms;
        EXPECT_EQ(shown(state).speed_checked, s.checked) << s.frame_ms;
    }
}

TEST(ShipLabels, MarkThePlayerAndTheFlagshipWithWhatIsLeftAndTheFuel) {
    // A label gives the slot, then what is left and the fuel. Slot 1 with 90 durability and 95
    // damage shows -5, and slot 3 with 160 and 10 shows 150. Slots 0 and 1 carry ▲ while slots 2
    // and 5 do not, and an empty ship still prints as 5(0/0).
    const struct {
        int slot;
        whole durability, damage, fuel;
        const char* label;
    } cases[] = {
        {0, 100, 0, 30, "▲0(100/30)"}, {1, 90, 95, 24, "▲1(-5/24)"}, {2, 65, 0, 20, "2(65/20)"},
        {3, 160, 10, 7, "3(150/7)"},   {5, 0, 0, 0, "5(0/0)"},
    };
    for (const auto& c : cases) {
        Ship ship;
        ship.durability = c.durability;
        ship.damage = c.damage;
        ship.fuel = c.fuel;
        EXPECT_EQ(ship_label(c.slot, ship), c.label);
    }
}

TEST(Board, ListsTheClearAndEachBonusEarned) {
    const std::nullopt_t none = std::nullopt;
    // Results hold the stage, the clear score and three optional bonuses. A bonus left as nullopt
    // drops its line, and every line, including the last, ends in CRLF. The kWholeMax case prints
    // the largest whole value in full as 32767.
    const struct {
        StageResults results;
        const char* board;
    } cases[] = {
        {{3, 130, 30, 30, 48},
         "Stage 3 Clear!! +130\r\nNo Damage Bonus +30\r\nAll Bonus +30\r\n10Turn Bonus +48\r\n"},
        {{5, 150, none, none, 10}, "Stage 5 Clear!! +150\r\n10Turn Bonus +10\r\n"},
        {{5, 150, 50, none, none}, "Stage 5 Clear!! +150\r\nNo Damage Bonus +50\r\n"},
        {{1, 110, none, 10, none}, "Stage 1 Clear!! +110\r\nAll Bonus +10\r\n"},
        {{kWholeMax, kWholeMax, kWholeMax, kWholeMax, kWholeMax},
         "Stage 32767 Clear!! +32767\r\nNo Damage Bonus +32767\r\nAll Bonus +32767\r\n"
         "10Turn Bonus +32767\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(results_board(c.results), c.board);
    // The game-over board is fixed text, checked separately from results_board.
    EXPECT_EQ(std::string(kGameOverBoard), "-Game Over-");
}

}  // namespace
}  // namespace cirrovane::testing
