/*
 * Checks a new game's start and setup_stage. A new game's player must have the default stats,
 * stock and captions, with every shell hidden. The draws must be used in a fixed order: player x
 * and y, the enemy count, then seven for each enemy. Every roll must be floored, the fleet must
 * stay between two and five ships, and a new stage must reset some player state and carry the rest
 * over. TestGame gives seeded or scripted draws, and an empty sys.draws afterwards shows that a
 * script was used up exactly.
 */
#include <gtest/gtest.h>

#include "battle/stage_setup.h"
#include "game_fixture.h"

namespace cirrovane::testing {
namespace {

TEST(NewGame, StartsTheDefaultPlayerAtStageOneInMove) {
    TestGame game;
    game.load(7);
    const GameState& st = game.st();
    EXPECT_EQ(st.stage, 1);
    EXPECT_EQ(st.turn, 1);
    EXPECT_EQ(st.mode, "move");
    EXPECT_EQ(st.pnt[0], 0);
    EXPECT_EQ((std::array<int, 7>{st.hp[0], st.rng[0], st.gun[0], st.spd[0], st.pow[0], st.fuel[0],
                                  st.dmg[0]}),
              (std::array<int, 7>{100, 160, 1, 30, 30, 30, 0}));
    EXPECT_EQ(st.ammo[1], 3);
    EXPECT_EQ(st.ammo[2], 3);
    EXPECT_EQ(st.repkit_count, 3);
    EXPECT_EQ(st.boost_count, 3);
    EXPECT_EQ(st.wait_ms, 20);
    // sys.seeds counts the seeding calls: one for each load.
    EXPECT_EQ(game.sys.seeds, 1);
    EXPECT_TRUE(game.ui().sky.visible);
    EXPECT_FALSE(game.ui().shipablup.visible);
    EXPECT_EQ(game.ui().sky.caption, "ステージ 1");
    EXPECT_EQ(game.ui().shipno2(0).caption, "▲0(100/30)");
    EXPECT_EQ(game.ui().Line1.x1, st.ship_x[0]);
    EXPECT_EQ(game.ui().Line1.y2, st.ship_y[0]);
    EXPECT_FALSE(game.ui().ship2.visible);
    // Slots 0 to 5 each own five shells, so indices 1 to 30 cover every shell; none is shown
    // before the first volley.
    for (int k = 1; k <= 30; ++k)
        EXPECT_FALSE(game.ui().ball(k).visible) << k;
}

TEST(NewGame, StageOneIsAlwaysTwoTypeOneShips) {
    // At stage 1 the count roll r / 2 + 2 and the type roll r / 3 + 1 floor to 2 and 1 for any
    // draw below 1, so every seed must give the same fleet. Durability 90 × (1 + r × 0.1) stays
    // within 90..98. Positions 50 + 300 × r and 50 + 100 × r are floored, giving whole pixels in
    // 50..349 and 50..149.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        TestGame game;
        game.load(seed);
        const GameState& st = game.st();
        ASSERT_EQ(st.enemy_count, 2);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(st.pnt[i], 100);
            EXPECT_GE(st.hp[i], 90);
            EXPECT_LE(st.hp[i], 98);
            EXPECT_EQ(game.ui().ship(i).picture, "file:ship2.bmp");
        }
        for (int s = 0; s <= 2; ++s) {
            EXPECT_GE(st.ship_x[s], 50);
            EXPECT_LE(st.ship_x[s], 349);
            EXPECT_GE(st.ship_y[s], 50);
            EXPECT_LE(st.ship_y[s], 149);
            EXPECT_EQ(st.ship_x[s], std::floor(st.ship_x[s]));
        }
    }
}

// Positions are 50 + 300 × r across and 50 + 100 × r down, floored, so 0.1 and 0.905 give (80,
// 140). At stage 12 the count is 0.5 × 6 + 2 = 5 and the type roll is r × 4 + 1, so the script
// holds 3 + 5 × 7 = 38 draws.
TEST(SetupStage, DrawsInOrderAndPlacesSpritesAndLabels) {
    TestGame game;
    game.load();
    game.st().stage = 12;
    // Player x, y; count; then per enemy x, y, type, speed, range, power, durability.
    game.script({0.5f, 0.5f,   0.5f,                             // 200, 100, 2 + 3 = 5 enemies
                 0.0f, 0.0f,   0.99f, 0.0f, 0.0f, 0.0f, 0.0f,    // type floor(0.99*4+1)=4
                 0.1f, 0.905f, 0.0f,  0.5f, 0.5f, 0.5f, 0.5f,    // type 1
                 0.2f, 0.2f,   0.5f,  0.0f, 0.0f, 0.0f, 0.0f,    // type 3
                 0.3f, 0.3f,   0.3f,  0.0f, 0.0f, 0.0f, 0.0f,    // type 2
                 0.4f, 0.4f,   0.0f,  0.0f, 0.0f, 0.0f, 0.0f});  // type 1
    setup_stage(game.form);
    const GameState& st = game.st();
    EXPECT_TRUE(game.sys.draws.empty());
    EXPECT_EQ(st.ship_x[0], 200);
    EXPECT_EQ(st.ship_y[0], 100);
    ASSERT_EQ(st.enemy_count, 5);
    // Type 4 with no random growth.
    EXPECT_EQ((std::array<int, 6>{st.pnt[1], st.spd[1], st.rng[1], st.pow[1], st.hp[1], st.gun[1]}),
              (std::array<int, 6>{240, 25, 180, 32, 250, 3}));
    EXPECT_EQ(st.ship_w[1], 32);
    EXPECT_EQ(st.ship_h[1], 24);
    EXPECT_EQ(st.ship_x[1], 50);
    EXPECT_EQ(st.ship_y[1], 50);
    // Type 1 at stage 12 with r = 0.5: 30 * 1.3, 140 * 1.3, 25 * 1.24, 90 * 1.6.
    EXPECT_EQ((std::array<int, 4>{st.spd[2], st.rng[2], st.pow[2], st.hp[2]}),
              (std::array<int, 4>{39, 182, 31, 144}));
    EXPECT_EQ(st.ship_x[2], 80);
    EXPECT_EQ(st.ship_y[2], 140);
    const Image& ship = game.ui().ship(1);
    EXPECT_EQ(ship.left, 50 - 16);
    EXPECT_EQ(ship.top, 50 - 12);
    EXPECT_EQ(ship.width, 32);
    EXPECT_EQ(ship.height, 24);
    // Each sprite is centred on its ship, and its label sits 5 pixels to the right of the sprite
    // at the same top. The picture file number is the type plus one.
    EXPECT_EQ(game.ui().shipno2(1).left, ship.left + 32 + 5);
    EXPECT_EQ(game.ui().shipno2(1).top, ship.top);
    EXPECT_EQ(ship.picture, "file:ship5.bmp");
    EXPECT_EQ(game.ui().ship(3).picture, "file:ship4.bmp");
    EXPECT_EQ(game.ui().ship(4).picture, "file:ship3.bmp");
}

// Every roll is floored: draws that leave a fraction of a half or more tell
// the floor apart from rounding.
TEST(SetupStage, FloorsEveryRoll) {
    TestGame game;
    game.load();
    game.st().stage = 2;
    game.script({0.999f, 0.999f, 0.99f,                        // 349, 149; 2.99 gives 2 enemies
                 0.5f, 0.5f, 0.99f, 0.5f, 0.25f, 0.9f, 0.75f,  // type 1.66 gives 1
                 0, 0, 0, 0.999f, 0.999f, 0.999f, 0.999f});    // type 1
    setup_stage(game.form);
    const GameState& st = game.st();
    EXPECT_TRUE(game.sys.draws.empty());
    EXPECT_EQ(st.ship_x[0], 349);
    EXPECT_EQ(st.ship_y[0], 149);
    ASSERT_EQ(st.enemy_count, 2);
    // Type 1 at stage 2: 31.5, 143.5, 26.8 and 103.5, then 32.997, 153.986,
    // 26.998 and 107.982.
    EXPECT_EQ((std::array<int, 5>{st.pnt[1], st.spd[1], st.rng[1], st.pow[1], st.hp[1]}),
              (std::array<int, 5>{100, 31, 143, 26, 103}));
    EXPECT_EQ((std::array<int, 5>{st.pnt[2], st.spd[2], st.rng[2], st.pow[2], st.hp[2]}),
              (std::array<int, 5>{100, 32, 153, 26, 107}));
}

TEST(SetupStage, KeepsFleetWithinFiveAndHidesUnusedSlots) {
    TestGame game;
    game.load(3);
    // 32767 is kWholeMax as a stage, where the count roll would run far past five. Twenty setups
    // on one seeded game vary the draws at each stage.
    for (whole stage : {whole{1}, whole{9}, whole{40}, whole{32767}}) {
        game.st().stage = stage;
        for (int i = 0; i < 20; ++i) {
            setup_stage(game.form);
            const GameState& st = game.st();
            ASSERT_GE(st.enemy_count, 2);
            ASSERT_LE(st.enemy_count, 5);
            for (int s = 0; s <= 5; ++s) {
                // Slots up to enemy_count are shown and afloat, and the rest are hidden; no shell
                // of any slot is left visible after setup.
                const bool used = s <= st.enemy_count;
                EXPECT_EQ(game.ui().ship(s).visible, used);
                EXPECT_EQ(game.ui().shipno2(s).visible, used);
                if (used) {
                    EXPECT_TRUE(st.afloat(s)) << "stage " << stage << " slot " << s;
                }
                for (int g = 1; g <= 5; ++g)
                    EXPECT_FALSE(game.ui().ball(g + 5 * s).visible);
            }
        }
    }
}

TEST(SetupStage, RepairsThePlayerButKeepsFuelStockAndScore) {
    TestGame game;
    game.load(5);
    GameState& st = game.st();
    st.dmg[0] = 70;
    st.fuel[0] = 4;
    st.ammo[1] = 9;
    st.repkit_count = 1;
    st.pnt[0] = 1234;
    st.no_damage = false;
    st.stage = 2;
    setup_stage(game.form);
    // A new stage clears damage and sets no_damage again, while fuel, shell stock, repair kits and
    // score carry over unchanged.
    EXPECT_EQ(st.dmg[0], 0);
    EXPECT_EQ(st.fuel[0], 4);
    EXPECT_EQ(st.ammo[1], 9);
    EXPECT_EQ(st.repkit_count, 1);
    EXPECT_EQ(st.pnt[0], 1234);
    EXPECT_TRUE(st.no_damage);
    EXPECT_EQ(game.ui().ship(0).picture, "builtin:player");
}

TEST(NewGame, KeepsAnArmedBoosterAndTheChosenShellKind) {
    TestGame game;
    game.load(9);
    game.st().boost_on = true;
    game.st().bullet_kind = 2;
    game.st().boost_count = 0;
    // The restart button refills the boosters to 3, but it leaves the armed booster and the chosen
    // shell kind as they were.
    game.form.ui.restartbutton.click(game.form);
    EXPECT_TRUE(game.st().boost_on);
    EXPECT_EQ(game.st().bullet_kind, 2);
    EXPECT_EQ(game.st().boost_count, 3);
}

}  // namespace
}  // namespace cirrovane::testing
