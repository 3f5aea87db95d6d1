#include "battle/volley.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle_field.h"
#include "frames.h"

namespace cirrovane::testing {
namespace {

const double kPi = 4 * std::atan(1.0);

struct Spot {
    float x = 0, y = 0;
};

struct Flight {
    Timeline timeline;
    Frames cut;
    GameState after;
    // Where the player's shell was after n frames of flight, n from 0 (the
    // launch) to the last frame.
    std::vector<Spot> path;
};

// Where a shell was after each frame of the volley: a frame shows each shell
// where that frame tested it for hits, before it moved on, so frame n shows
// it after n - 1 moves; after the last move it stays where the state has it.
std::vector<Spot> path_of(const Frames& cut, const GameState& after, int s, int gun) {
    std::vector<Spot> path;
    for (const Frame& frame : cut.frames) {
        const std::optional<Event> shown = shell_shown(frame, s, gun);
        if (!shown) break;
        path.push_back({shown->x, shown->y});
    }
    const Shell& last = ship(after, s).shells[static_cast<std::size_t>(gun)];
    path.push_back({last.x, last.y});
    return path;
}

// Fires the quiet field's volley with the player aiming at `aim`. Nothing is
// struck, so no draw is taken.
Flight fly_player_shell(float aim, ShellKind kind = ShellKind::Normal) {
    GameState state = quiet_field();
    player(state).aim = aim;
    state.chosen_shell = state.volley_shell = kind;
    if (kind != ShellKind::Normal) shells_held(state, kind) = 3;
    ScriptedRandom random;
    Flight flight;
    fire_volley(state, random, flight.timeline);
    flight.cut = frames_of(flight.timeline);
    flight.after = state;
    flight.path = path_of(flight.cut, state, kPlayer, 0);
    return flight;
}

// The first frame after which the player's shell is at or below its start
// height again; 0 if never.
std::size_t frame_back_at_start_height(const Flight& flight) {
    for (std::size_t n = 1; n < flight.path.size(); ++n) {
        if (flight.path[n].y >= 100) return n;
    }
    return 0;
}

TEST(ShellFlight, StraightUpRisesOverSeventeenFramesAndFallsBackThroughItsStart) {
    const Flight flight = fly_player_shell(static_cast<float>(-kPi / 2));
    std::size_t peak = 0;
    for (std::size_t n = 0; n < flight.path.size(); ++n) {
        if (flight.path[n].y < flight.path[peak].y) peak = n;
    }
    EXPECT_EQ(peak, 17u);
    // 0.02 × (17 × 160 − 9.8 × 136) = 27.744
    EXPECT_NEAR(100 - flight.path[peak].y, 27.744, 0.002);
    EXPECT_EQ(frame_back_at_start_height(flight), 34u);
    EXPECT_NEAR(flight.path.back().x, 50, 1e-3);
}

TEST(ShellFlight, LevelShotLeavesThroughTheBottomAfterThirtySevenFrames) {
    const Flight flight = fly_player_shell(0);
    // One pause of the frame time per frame, and the flight stops once no
    // shell counts.
    EXPECT_EQ(pauses_of(flight.timeline), std::vector<int>(37, 20));
    ASSERT_EQ(flight.path.size(), 38u);
    EXPECT_LT(flight.path[36].y, 230);
    EXPECT_GE(flight.path[37].y, 230);
    EXPECT_NEAR(flight.path[37].x - 50, 118.4, 0.01);

    // Frame n shows the shell where that frame's hits were tested, after
    // n - 1 moves of 3.2 across while gravity adds 9.8 to its speed down.
    for (std::size_t n = 1; n <= 37; ++n) {
        const std::optional<Event> shown = shell_shown(flight.cut.frames[n - 1], kPlayer, 0);
        ASSERT_TRUE(shown) << "frame " << n;
        const double moves = static_cast<double>(n - 1);
        EXPECT_NEAR(shown->x, 50 + 3.2 * moves, 1e-3) << "frame " << n;
        EXPECT_NEAR(shown->y, 100 + 0.196 * moves * (moves - 1) / 2, 1e-3) << "frame " << n;
    }
    // Shells that left stay in the air off the area; the sunk escort fired none.
    EXPECT_TRUE(ship(flight.after, kPlayer).shells[0].live);
    EXPECT_TRUE(ship(flight.after, kFlagship).shells[0].live);
    for (const Shell& s : ship(flight.after, 2).shells)
        EXPECT_FALSE(s.live);
    EXPECT_EQ(shells_in_flight(flight.after), 0);
}

TEST(ShellFlight, FortyFiveDegreesUpReturnsToItsHeightAfterTwentyFiveFrames) {
    const Flight flight = fly_player_shell(static_cast<float>(-kPi / 4));
    ASSERT_EQ(frame_back_at_start_height(flight), 25u);
    EXPECT_NEAR(flight.path[25].x - 50, 56.57, 0.01);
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
        const Flight flight = fly_player_shell(static_cast<float>(c.aim), ShellKind::Swallow);
        EXPECT_EQ(flight.cut.frames.size(), c.frames) << c.name;
    }
}

TEST(Volley, FiveGunsFanOutAroundTheAimAndTheTurnIsCounted) {
    GameState state = quiet_field();
    player(state).guns = 5;
    player(state).aim = -0.5f;
    state.turn = 1;
    ScriptedRandom random;
    Timeline timeline;
    fire_volley(state, random, timeline);
    const Frames cut = frames_of(timeline);

    const double spread[] = {0, 0.1, -0.1, 0.2, -0.2};
    for (int gun = 0; gun < 5; ++gun) {
        SCOPED_TRACE("gun " + std::to_string(gun));
        const std::vector<Spot> path = path_of(cut, state, kPlayer, gun);
        ASSERT_GE(path.size(), 2u);
        EXPECT_EQ(path[0].x, 50);
        EXPECT_EQ(path[0].y, 100);
        const double dx = path[1].x - 50;
        const double dy = path[1].y - 100;
        EXPECT_NEAR(std::atan2(dy, dx), -0.5 + spread[gun], 1e-5);
        EXPECT_NEAR(std::hypot(dx, dy), 160 * 0.02, 1e-4);
    }
    EXPECT_EQ(state.turn, 2);
    ASSERT_EQ(cut.after.size(), 2u);
    EXPECT_EQ(cut.after[1].what, Happening::TurnCounted);
    EXPECT_EQ(cut.after[1].amount, 2);
}

TEST(Volley, SpendsTheChosenSpecialShellOrFallsBackToNormal) {
    struct Case {
        const char* name;
        ShellKind chosen;
        whole swallow, burst;
        ShellKind flies_as;
        whole want_swallow, want_burst;
        bool straight;
    };
    const Case cases[] = {
        {"swallow in stock", ShellKind::Swallow, 3, 3, ShellKind::Swallow, 2, 3, true},
        {"burst in stock", ShellKind::Burst, 3, 1, ShellKind::Burst, 3, 0, false},
        // A load can lower the stock after the choice: the volley still flies
        // as the kind chosen earlier.
        {"swallow out of stock", ShellKind::Swallow, 0, 3, ShellKind::Swallow, 0, 3, true},
        {"normal", ShellKind::Normal, 3, 3, ShellKind::Normal, 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = quiet_field();
        player(state).aim = 0;
        ship(state, kFlagship).aim = 0;
        state.swallow_shells = c.swallow;
        state.burst_shells = c.burst;
        state.chosen_shell = c.chosen;
        state.volley_shell = c.flies_as;
        ScriptedRandom random;
        Timeline timeline;
        fire_volley(state, random, timeline);

        EXPECT_EQ(state.swallow_shells, c.want_swallow);
        EXPECT_EQ(state.burst_shells, c.want_burst);
        // The volley opens by spending the shell, or by choosing normal again.
        ASSERT_FALSE(timeline.events.empty());
        const Event& first = timeline.events.front();
        const bool spent = c.want_swallow != c.swallow || c.want_burst != c.burst;
        if (spent) {
            EXPECT_EQ(first.what, Happening::SpecialShellUsed);
            EXPECT_EQ(first.shell, c.chosen);
            EXPECT_EQ(first.amount, c.chosen == ShellKind::Swallow ? c.want_swallow : c.want_burst);
        } else {
            EXPECT_EQ(first.what, Happening::ShellChoiceReset);
        }
        // The enemy's level shell always falls; the player's only when not a
        // swallow shell.
        const Frames cut = frames_of(timeline);
        const std::vector<Spot> mine = path_of(cut, state, kPlayer, 0);
        const std::vector<Spot> theirs = path_of(cut, state, kFlagship, 0);
        ASSERT_GT(mine.size(), 10u);
        ASSERT_GT(theirs.size(), 10u);
        EXPECT_GT(theirs[10].y, 30);
        if (c.straight) {
            EXPECT_EQ(mine[10].y, 100);
        } else {
            EXPECT_GT(mine[10].y, 100);
        }
        // Every volley ends on the normal kind.
        EXPECT_EQ(state.chosen_shell, ShellKind::Normal);
        EXPECT_EQ(state.volley_shell, ShellKind::Normal);
        ASSERT_EQ(cut.after.size(), 2u);
        EXPECT_EQ(cut.after[0].what, Happening::ShellChoiceReset);
    }
}

TEST(Volley, ShipsThatOverlapStrikeEachOtherBeforeAnyShellMoves) {
    GameState state = quiet_field();
    // So fast that after one frame the player's shell is clear of the flagship.
    player(state).range = 1000;
    player(state).aim = 0;
    put_ship(state, kFlagship, 55, 100);
    ship(state, kFlagship).aim = 0;
    ScriptedRandom random(1);
    Timeline timeline;
    fire_volley(state, random, timeline);

    EXPECT_GT(player(state).damage, 0);
    EXPECT_GT(ship(state, kFlagship).damage, 0);
    // Both hits play before the first flight frame's pause.
    std::vector<int> want(20, 60);
    want.push_back(20);
    const std::vector<int> pauses = pauses_of(timeline);
    ASSERT_GE(pauses.size(), want.size());
    EXPECT_EQ(std::vector<int>(pauses.begin(), pauses.begin() + 21), want);
}

}  // namespace
}  // namespace cirrovane::testing
