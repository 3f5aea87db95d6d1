/*
 * Checks the main window's captions, first as the window is built and then as Load rewrites them.
 * The expectations form a table of a control's name, a reference to its caption and the expected
 * text. A mismatch names its control, and the other entries are still checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"

namespace cirrovane::testing {
namespace {

// caption refers into the controls, so a table must not outlive the game whose controls it reads.
struct Caption {
    const char* control;
    const std::string& caption;
    const char* want;
};

// EXPECT rather than ASSERT, so every mismatched caption is reported, not only the first.
void expect_captions(std::initializer_list<Caption> captions) {
    for (const Caption& c : captions)
        EXPECT_EQ(c.caption, c.want) << c.control;
}

// Every caption the window is built with, before Load. The two menu items of
// saving and loading have an ideographic space between their characters, and
// the refit frame a half-width middle dot.
TEST(MainWindow, EveryControlIsBuiltWithItsCaption) {
    TestGame game;
    // A const reference, so reading the captions cannot change the controls.
    const Controls& ui = game.ui();
    // The six ship labels start as their slot numbers, 0 to 5, and the damage readout and Frame2
    // start empty.
    expect_captions({
        {"the window", ui.caption, "Cirrovane"},
        {"dat", ui.dat_caption, "データ"},
        {"restartgame", ui.restartgame.caption, "最初から"},
        {"loaddata", ui.loaddata.caption, "読\u3000込"},
        {"savedata", ui.savedata.caption, "保\u3000存"},
        {"sokudo", ui.sokudo_caption, "速度"},
        {"speed(0)", ui.speed(0).caption, "遅"},
        {"speed(1)", ui.speed(1).caption, "やや遅"},
        {"speed(2)", ui.speed(2).caption, "普通"},
        {"speed(3)", ui.speed(3).caption, "やや速"},
        {"speed(4)", ui.speed(4).caption, "速"},

        {"sky", ui.sky.caption, "ステージ 1"},
        {"gameover", ui.gameover.caption, "Game Over"},
        {"dmgview", ui.dmgview.caption, ""},
        {"shipno2(0)", ui.shipno2(0).caption, "0"},
        {"shipno2(1)", ui.shipno2(1).caption, "1"},
        {"shipno2(2)", ui.shipno2(2).caption, "2"},
        {"shipno2(3)", ui.shipno2(3).caption, "3"},
        {"shipno2(4)", ui.shipno2(4).caption, "4"},
        {"shipno2(5)", ui.shipno2(5).caption, "5"},

        {"shipablup", ui.shipablup.caption, "船体改造\uFF65強化"},
        {"hienup", ui.hienup.caption, "飛燕弾+1"},
        {"sakuup", ui.sakuup.caption, "炸裂弾+1"},
        {"boostup", ui.boostup.caption, "ブースター"},
        {"repkitup", ui.repkitup.caption, "修理キット"},
        {"hpup", ui.hpup.caption, "耐久+50"},
        {"fuelup", ui.fuelup.caption, "燃料+20"},
        {"spdup", ui.spdup.caption, "船速+5"},
        {"shipablup_close", ui.shipablup_close.caption, "次のステージへ"},
        {"powup", ui.powup.caption, "威力+5"},
        {"rngup", ui.rngup.caption, "射程+20"},
        {"gunup", ui.gunup.caption, "砲数+1"},
        {"kettei", ui.kettei.caption, "決定"},
        {"enhanscap", ui.enhanscap.caption, "説明"},

        {"Frame2", ui.Frame2.caption, ""},
        {"boostuse", ui.boostuse.caption, "ブースター 0"},
        {"repairkit", ui.repairkit.caption, "修理キット 0"},
        {"Label1", ui.Label1.caption, "移動指令"},
        {"bullet(0)", ui.bullet(0).caption, "通常弾"},
        {"bullet(1)", ui.bullet(1).caption, "飛燕弾 0"},
        {"bullet(2)", ui.bullet(2).caption, "炸裂弾 0"},
        {"turnview", ui.turnview.caption, "ターン 1"},
        {"view_hp", ui.view_hp.caption, "耐久"},
        {"view_fuel", ui.view_fuel.caption, "燃料"},
        {"view_spd", ui.view_spd.caption, "船速"},
        {"shippntview", ui.shippntview.caption, "得点 0"},
        {"view_pow", ui.view_pow.caption, "威力"},
        {"view_rng", ui.view_rng.caption, "射程"},
        {"view_gun", ui.view_gun.caption, "砲数"},
        {"restartbutton", ui.restartbutton.caption, "最初から"},
        {"game_endbutton", ui.game_endbutton.caption, "終了"},
    });
    // At build time only speed(2) is checked, and the first shell option, the normal shell, is
    // selected.
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(ui.speed(i).checked, i == 2) << "speed(" << i << ")";
    EXPECT_TRUE(ui.bullet(0).value);
}

// What the player first sees: Load has written the readouts of a new game.
TEST(MainWindow, LoadWritesTheNewGamesReadouts) {
    TestGame game;
    // Load fills the bare readouts with a new game's values, e.g. the durability readout changes
    // from "耐久" to "耐久 100".
    game.load();
    const Controls& ui = game.ui();
    // Only the captions listed here are checked after Load; the new game has durability 100, power
    // 30, speed 30, range 160, one gun, fuel 30 and 3 of each consumable.
    expect_captions({
        {"sky", ui.sky.caption, "ステージ 1"},
        {"Label1", ui.Label1.caption, "移動指令"},
        {"turnview", ui.turnview.caption, "ターン 1"},
        {"view_hp", ui.view_hp.caption, "耐久 100"},
        {"view_pow", ui.view_pow.caption, "威力 30"},
        {"view_spd", ui.view_spd.caption, "船速 30"},
        {"view_rng", ui.view_rng.caption, "射程 160"},
        {"view_gun", ui.view_gun.caption, "砲数 1"},
        {"view_fuel", ui.view_fuel.caption, "燃料 30"},
        {"bullet(1)", ui.bullet(1).caption, "飛燕弾 3"},
        {"bullet(2)", ui.bullet(2).caption, "炸裂弾 3"},
        {"repairkit", ui.repairkit.caption, "修理キット 3"},
        {"boostuse", ui.boostuse.caption, "ブースター 3"},
        {"shippntview", ui.shippntview.caption, "得点 0"},
        {"shipno2(0)", ui.shipno2(0).caption, "▲0(100/30)"},
    });
}

}  // namespace
}  // namespace cirrovane::testing
