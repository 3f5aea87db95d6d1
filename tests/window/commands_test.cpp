/*
 * Tests the window's command handlers on a loaded TestGame: the speed menu's waits and check mark,
 * repair kits, boosters, shell choice and quitting. Each test calls a handler directly, then
 * checks both the state it changes and the captions it rewrites.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "window/commands.h"

namespace cirrovane::testing {
namespace {

TEST(Speed, SetsTheWaitAndMovesTheCheckMark) {
    TestGame game;
    game.load();
    // Load leaves the middle speed, index 2, checked.
    EXPECT_TRUE(game.ui().speed(2).checked);
    // Item i sets wait_ms to waits[i], from the slowest at 30 down to the fastest at 10, 5 apart.
    const float waits[] = {30, 25, 20, 15, 10};
    for (int i = 0; i <= 4; ++i) {
        MenuItem& item = game.ui().speed(i);
        // Clicked through indexed_click with the item's own index, as a control array passes it.
        item.indexed_click(game.form, item.index);
        EXPECT_EQ(game.st().wait_ms, waits[i]);
        // After each click exactly one item is checked: the one just clicked.
        for (int j = 0; j <= 4; ++j)
            EXPECT_EQ(game.ui().speed(j).checked, i == j);
    }
}

TEST(RepairKit, RepairsAFifthRoundedDownToZeroOnlyInBattle) {
    struct Case {
        const char* name;
        int hp, dmg;
        bool sky;
        int kits;
        int dmg_after, kits_after;
    };
    // A kit takes hp/5 off the damage: 50 - 100/5 leaves 30, while 15 - 20 would be -5 and is held
    // at 0. With no damage, no kit is spent.
    const Case cases[] = {
        {"full durability: nothing, the kit kept", 100, 0, true, 3, 0, 3},
        {"never below 0", 100, 15, true, 3, 0, 2},
        {"exactly a fifth left", 100, 20, true, 3, 0, 2},
        {"a fifth of 100", 100, 50, true, 3, 30, 2},
        // 153 / 5 is 30.6: 61 - 30.6 = 30.4 rounds down, where whole
        // division (61 - 30) would leave 31.
        {"30.4 rounds down", 153, 61, true, 3, 30, 2},
        // 152 / 5 is 30.4: 61 - 30.4 = 30.6 rounds up, where the floor
        // would leave 30.
        {"30.6 rounds up", 152, 61, true, 3, 31, 2},
        {"the last kit", 100, 50, true, 1, 30, 0},
        {"not on the refit screen", 100, 50, false, 3, 50, 3},
        {"no kit left", 100, 50, true, 0, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame game;
        game.load();
        game.st().hp[0] = static_cast<whole>(c.hp);
        game.st().dmg[0] = static_cast<whole>(c.dmg);
        game.st().repkit_count = static_cast<whole>(c.kits);
        // With the sky hidden, no kit is used and the damage stays.
        game.ui().sky.visible = c.sky;
        repairkit_click(game.form);
        EXPECT_EQ(game.st().dmg[0], c.dmg_after);
        EXPECT_EQ(game.st().repkit_count, c.kits_after);
        EXPECT_EQ(game.ui().repairkit.caption, "修理キット " + std::to_string(c.kits_after));
        // The durability readout and the ship label both show hp minus the damage left.
        EXPECT_EQ(game.ui().view_hp.caption, "耐久 " + std::to_string(c.hp - c.dmg_after));
        EXPECT_EQ(game.ui().shipno2(0).caption,
                  "▲0(" + std::to_string(c.hp - c.dmg_after) + "/30)");
    }
}

TEST(Booster, ArmsOnlyInMoveDuringBattleAndSpendsOnEveryClick) {
    TestGame game;
    game.load();
    // In move during battle, the first click arms and spends one booster, and the second spends
    // another although already armed: Load's 3 become 1.
    boostuse_click(game.form);
    boostuse_click(game.form);
    EXPECT_TRUE(game.st().boost_on);
    EXPECT_EQ(game.st().boost_count, 1);
    EXPECT_EQ(game.ui().boostuse.caption, "ブースター 1");

    // Outside move, a click neither arms nor spends.
    for (const char* m : {"attack", "wait", "gameover"}) {
        game.st().mode = m;
        game.st().boost_on = false;
        boostuse_click(game.form);
        EXPECT_FALSE(game.st().boost_on) << m;
        EXPECT_EQ(game.st().boost_count, 1) << m;
    }
    game.st().mode = "move";
    // In move but with the sky hidden, a click does not arm.
    game.ui().sky.visible = false;
    boostuse_click(game.form);
    EXPECT_FALSE(game.st().boost_on);

    // The last booster arms; with none left, nothing does.
    game.ui().sky.visible = true;
    boostuse_click(game.form);
    EXPECT_TRUE(game.st().boost_on);
    EXPECT_EQ(game.st().boost_count, 0);
    game.st().boost_on = false;
    boostuse_click(game.form);
    EXPECT_FALSE(game.st().boost_on);
    EXPECT_EQ(game.st().boost_count, 0);
    EXPECT_EQ(game.ui().boostuse.caption, "ブースター 0");
}

TEST(ShellKind, OutOfStockFallsBackToNormal) {
    TestGame game;
    game.load();
    // With none of kind 1 left, choosing it sends both the selected option and bullet_kind back to
    // kind 0.
    game.st().ammo[1] = 0;
    select_bullet(game.form, 1);
    EXPECT_TRUE(game.ui().bullet(0).value);
    EXPECT_FALSE(game.ui().bullet(1).value);
    EXPECT_EQ(game.st().bullet_kind, 0);

    // Kind 2 still has the 3 from Load, so it is taken.
    select_bullet(game.form, 2);
    EXPECT_TRUE(game.ui().bullet(2).value);
    EXPECT_EQ(game.st().bullet_kind, 2);
}

TEST(ShellKind, SelectsWithoutChoosingOutsideMoveAndAttack) {
    TestGame game;
    game.load();
    // Outside move and attack the option moves, but bullet_kind stays at 0.
    game.st().mode = "gameover";
    select_bullet(game.form, 1);
    EXPECT_TRUE(game.ui().bullet(1).value);
    EXPECT_EQ(game.st().bullet_kind, 0);
    game.st().mode = "attack";
    select_bullet(game.form, 1);
    EXPECT_EQ(game.st().bullet_kind, 1);
}

TEST(Quit, ClosesTheWindow) {
    TestGame game;
    game.load();
    // The end button's click asks the services to close the window, which shows in sys.closed.
    game.ui().game_endbutton.click(game.form);
    EXPECT_TRUE(game.sys.closed);
}

}  // namespace
}  // namespace cirrovane::testing
