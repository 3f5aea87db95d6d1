#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/movement.h"
#include "battle/volley.h"
#include "battle_field.h"

namespace cirrovane::testing {
namespace {

const double kPi = 4 * std::atan(1.0);

TEST(AnimateMoves, GlidesInTwentyFramesToEachAfloatShipsDestination) {
    TestGame g;
    g.load();
    GameState& st = g.st();
    st.wait_ms = 25;
    st.enemy_count = 2;
    put_ship(st, 0, 100, 100);
    st.dest_x[0] = 130;
    st.dest_y[0] = 90;
    put_ship(st, 1, 300, 60);
    st.ship_w[1] = 24;
    st.ship_h[1] = 12;
    st.dest_x[1] = 281;
    st.dest_y[1] = 75;
    put_ship(st, 2, 200, 150);
    sink(st, 2);
    st.dest_x[2] = 210;
    st.dest_y[2] = 140;
    const Image sunk_image = g.ui().ship(2);
    const Label sunk_label = g.ui().shipno2(2);

    Controls last;
    g.sys.on_pause = [&](int) {
        if (g.sys.pauses.size() == 20) last = g.ui();
    };
    animate_moves(g.form);

    EXPECT_EQ(g.sys.pauses, std::vector<int>(20, 25));
    for (int s = 0; s <= 1; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_FLOAT_EQ(last.ship(s).left, st.dest_x[s] - st.ship_w[s] / 2.0f);
        EXPECT_FLOAT_EQ(last.ship(s).top, st.dest_y[s] - st.ship_h[s] / 2.0f);
        EXPECT_FLOAT_EQ(last.shipno2(s).left, last.ship(s).left + st.ship_w[s] + 5);
        EXPECT_FLOAT_EQ(last.shipno2(s).top, last.ship(s).top);
    }
    // The sunk ship is not drawn, but its position follows its destination.
    EXPECT_EQ(last.ship(2), sunk_image);
    EXPECT_EQ(last.shipno2(2), sunk_label);
    for (int s = 0; s <= 2; ++s) {
        EXPECT_EQ(st.ship_x[s], st.dest_x[s]) << "slot " << s;
        EXPECT_EQ(st.ship_y[s], st.dest_y[s]) << "slot " << s;
    }
}

struct Flight {
    std::vector<GameState> frames;  // the state at each flight frame's pause
    std::vector<Image> shown;       // the player's shell image at each of those pauses
    std::vector<int> pauses;
    Controls after;
};

// Fires the quiet field's volley with the player aiming at aim.
Flight fly_player_shell(float aim, whole kind = 0) {
    TestGame g;
    quiet_field(g);
    GameState& st = g.st();
    st.aim[0] = aim;
    st.bullet_kind = kind;
    if (kind != 0) st.ammo[kind] = 3;
    press_bullet(g.ui(), kind);
    Flight flight;
    g.sys.on_pause = [&](int) {
        flight.frames.push_back(st);
        flight.shown.push_back(g.ui().ball(1));
    };
    fire_volley(g.form);
    flight.pauses = g.sys.pauses;
    flight.after = g.ui();
    return flight;
}

// The first frame, counted from 1, at which the player's shell is at or
// below its start height again; 0 if never.
int frame_back_at_start_height(const Flight& flight) {
    for (std::size_t n = 0; n < flight.frames.size(); ++n) {
        if (flight.frames[n].ball_y[1] >= 100) return static_cast<int>(n) + 1;
    }
    return 0;
}

TEST(ShellFlight, StraightUpRisesOverSeventeenFramesAndFallsBackThroughItsStart) {
    const Flight flight = fly_player_shell(static_cast<float>(-kPi / 2));
    std::size_t peak = 0;
    for (std::size_t n = 0; n < flight.frames.size(); ++n) {
        if (flight.frames[n].ball_y[1] < flight.frames[peak].ball_y[1]) peak = n;
    }
    EXPECT_EQ(peak + 1, 17u);
    // 0.02 × (17 × 160 − 9.8 × 136) = 27.744
    EXPECT_NEAR(100 - flight.frames[peak].ball_y[1], 27.744, 0.002);
    EXPECT_EQ(frame_back_at_start_height(flight), 34);
    EXPECT_NEAR(flight.frames.back().ball_x[1], 50, 1e-3);
}

TEST(ShellFlight, LevelShotLeavesThroughTheBottomAfterThirtySevenFrames) {
    const Flight flight = fly_player_shell(0);
    // One pause of wait_ms per frame, and the flight stops once no shell counts.
    EXPECT_EQ(flight.pauses, std::vector<int>(37, 20));
    ASSERT_EQ(flight.frames.size(), 37u);
    EXPECT_LT(flight.frames[35].ball_y[1], 230);
    EXPECT_GE(flight.frames[36].ball_y[1], 230);
    EXPECT_NEAR(flight.frames[36].ball_x[1] - 50, 118.4, 0.01);

    // Each frame shows the shell where that frame's hits were tested, that
    // is before it moved on.
    EXPECT_EQ(flight.shown[0].left, 47);
    EXPECT_EQ(flight.shown[0].top, 97);
    for (std::size_t n = 1; n < flight.frames.size(); ++n) {
        EXPECT_EQ(flight.shown[n].left, flight.frames[n - 1].ball_x[1] - 3) << "frame " << n + 1;
        EXPECT_EQ(flight.shown[n].top, flight.frames[n - 1].ball_y[1] - 3) << "frame " << n + 1;
    }
    // Shells that left stay visible off the area; the sunk escort fired none.
    EXPECT_TRUE(flight.after.ball(1).visible);
    EXPECT_TRUE(flight.after.ball(shell_slot(kFlagship, 1)).visible);
    EXPECT_FALSE(flight.after.ball(shell_slot(2, 1)).visible);
}

TEST(ShellFlight, FortyFiveDegreesUpReturnsToItsHeightAfterTwentyFiveFrames) {
    const Flight flight = fly_player_shell(static_cast<float>(-kPi / 4));
    ASSERT_EQ(frame_back_at_start_height(flight), 25);
    EXPECT_NEAR(flight.frames[24].ball_x[1] - 50, 56.57, 0.01);
}

TEST(ShellFlight, EndsOnceTheShellIsPastABound) {
    // Swallow shells fly straight at 3.2 pixels a frame from (50, 100); the
    // bounds lie 20 past the left edge, 30 past the right edge and the
    // bottom, and 200 above the top.
    struct Case {
        const char* name;
        double aim;
        std::size_t frames;
    };
    const Case cases[] = {
        {"right", 0, 119},
        {"left", kPi, 22},
        {"bottom", kPi / 2, 41},
        {"top", -kPi / 2, 94},
    };
    for (const Case& c : cases) {
        const Flight flight = fly_player_shell(static_cast<float>(c.aim), 1);
        EXPECT_EQ(flight.frames.size(), c.frames) << c.name;
    }
}

TEST(Volley, FiveGunsFanOutAroundTheAimAndTheTurnIsCounted) {
    TestGame g;
    quiet_field(g);
    g.st().gun[0] = 5;
    g.st().aim[0] = -0.5f;
    std::vector<GameState> frames;
    record_frames(g, frames);
    fire_volley(g.form);

    ASSERT_FALSE(frames.empty());
    const double spread[] = {0, 0.1, -0.1, 0.2, -0.2};
    for (int gun = 1; gun <= 5; ++gun) {
        const double dx = frames[0].ball_x[gun] - 50;
        const double dy = frames[0].ball_y[gun] - 100;
        EXPECT_NEAR(std::atan2(dy, dx), -0.5 + spread[gun - 1], 1e-5) << "gun " << gun;
        EXPECT_NEAR(std::hypot(dx, dy), 160 * 0.02, 1e-4) << "gun " << gun;
    }
    EXPECT_EQ(g.st().turn, 2);
    EXPECT_EQ(g.ui().turnview.caption, "ターン 2");
}

TEST(Volley, SpendsTheSelectedSpecialShellOrFallsBackToNormal) {
    struct Case {
        const char* name;
        int selected;
        whole ammo1, ammo2, kind;
        whole want1, want2;
        int selected_in_flight;
        bool straight;
    };
    const Case cases[] = {
        {"swallow in stock", 1, 3, 3, 1, 2, 3, 1, true},
        {"burst in stock", 2, 3, 1, 2, 3, 0, 2, false},
        // A load can lower the stock after the choice: the volley still flies
        // as the kind chosen earlier.
        {"swallow out of stock", 1, 0, 3, 1, 0, 3, 0, true},
        {"normal", 0, 3, 3, 0, 3, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        quiet_field(g);
        GameState& st = g.st();
        st.aim[0] = 0;
        st.aim[1] = 0;
        st.ammo[1] = c.ammo1;
        st.ammo[2] = c.ammo2;
        st.bullet_kind = c.kind;
        press_bullet(g.ui(), c.selected);
        const Controls before = g.ui();
        std::vector<GameState> frames;
        Controls in_flight;
        g.sys.on_pause = [&](int) {
            if (frames.empty()) in_flight = g.ui();
            frames.push_back(g.st());
        };
        fire_volley(g.form);

        EXPECT_EQ(st.ammo[1], c.want1);
        EXPECT_EQ(st.ammo[2], c.want2);
        EXPECT_TRUE(in_flight.bullet(c.selected_in_flight).value);
        EXPECT_EQ(in_flight.bullet(1).caption, c.want1 == c.ammo1
                                                   ? before.bullet(1).caption
                                                   : "飛燕弾 " + std::to_string(c.want1));
        EXPECT_EQ(in_flight.bullet(2).caption, c.want2 == c.ammo2
                                                   ? before.bullet(2).caption
                                                   : "炸裂弾 " + std::to_string(c.want2));
        // The enemy's level shell always falls; the player's only when not a
        // swallow shell.
        ASSERT_GE(frames.size(), 10u);
        EXPECT_GT(frames[9].ball_y[6], 30);
        if (c.straight) {
            EXPECT_EQ(frames[9].ball_y[1], 100);
        } else {
            EXPECT_GT(frames[9].ball_y[1], 100);
        }
        // Every volley ends on the normal kind.
        EXPECT_TRUE(g.ui().bullet(0).value);
        EXPECT_FALSE(g.ui().bullet(1).value);
        EXPECT_FALSE(g.ui().bullet(2).value);
        EXPECT_EQ(st.bullet_kind, 0);
    }
}

TEST(Volley, ShipsThatOverlapStrikeEachOtherBeforeAnyShellMoves) {
    TestGame g;
    quiet_field(g);
    GameState& st = g.st();
    // So fast that after one frame the player's shell is clear of the flagship.
    st.rng[0] = 1000;
    st.aim[0] = 0;
    put_ship(st, 1, 55, 100);
    st.aim[1] = 0;
    fire_volley(g.form);

    EXPECT_GT(st.dmg[0], 0);
    EXPECT_GT(st.dmg[1], 0);
    // Both hits play before the first flight frame's pause.
    std::vector<int> want(20, 60);
    want.push_back(20);
    ASSERT_GE(g.sys.pauses.size(), want.size());
    EXPECT_EQ(std::vector<int>(g.sys.pauses.begin(), g.sys.pauses.begin() + 21), want);
}

}  // namespace
}  // namespace cirrovane::testing
