#include "battle/hits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle_field.h"
#include "frames.h"

namespace cirrovane::testing {
namespace {

using Damage = std::array<whole, kShipSlots>;

Damage damage_of(const GameState& state) {
    Damage d{};
    for (int s = 0; s < kShipSlots; ++s)
        d[static_cast<std::size_t>(s)] = ship(state, s).damage;
    return d;
}

// Five enemies with one gun each, every ship 16 × 16 with durability 100,
// no shell live. Escort 3 stands 30 pixels from the player, so that a splash
// from an enemy shell striking the player would reach it.
class Hits : public ::testing::Test {
  protected:
    GameState state = started_game();
    ScriptedRandom random;
    Timeline timeline;

    void SetUp() override {
        state.enemy_count = 5;
        for (int s = 0; s <= 5; ++s) {
            Ship& one = ship(state, s);
            one.durability = 100;
            one.damage = 0;
            one.sank = false;
            one.width = one.height = 16;
            one.guns = 1;
            one.power = 20;
            one.bounty = static_cast<whole>(100 * s);
            for (Shell& flying : one.shells)
                flying.live = false;
        }
        player(state).power = 30;
        put_ship(state, 0, 50, 100);
        put_ship(state, 1, 200, 100);
        put_ship(state, 2, 300, 60);
        put_ship(state, 3, 80, 100);
        put_ship(state, 4, 300, 150);
        put_ship(state, 5, 350, 100);
        state.phase = Phase::Wait;
        state.volley_shell = ShellKind::Normal;
        state.unharmed = true;
        state.frame_ms = 25;
    }

    // Resolves the hits of one frame with the given damage rolls, and returns
    // how many draws were taken. A draw beyond the rolls fails the test.
    int resolve(std::initializer_list<float> rolls) {
        random.draws.clear();
        random.script(rolls);
        const int before = random.taken;
        resolve_hits(state, random, timeline);
        return random.taken - before;
    }
};

TEST_F(Hits, DamageRollsAroundPowerAndRoundsHalvesToEven) {
    struct Case {
        const char* name;
        int shooter;
        whole power;
        float r;
        ShellKind kind;
        whole want;
    };
    using enum ShellKind;
    const Case cases[] = {
        {"middle roll", 0, 30, 0.5f, Normal, 30},
        {"22.5 rounds down to even", 0, 30, 0, Normal, 22},
        {"7.5 rounds up to even", 0, 10, 0, Normal, 8},
        {"top roll", 0, 20, 0.99f, Normal, 25},
        {"swallow shell doubles", 0, 15, 0, Swallow, 22},
        {"burst shell does not double", 0, 30, 0.5f, Burst, 30},
        {"enemy hit", 1, 25, 0.5f, Normal, 25},
        {"enemy hit in a swallow volley doubles", 1, 25, 0.5f, Swallow, 50},
        {"enemy hit in a burst volley neither doubles nor splashes", 1, 25, 0.5f, Burst, 25},
        {"a roll of 0 leaves the player unharmed", 1, 0, 0.5f, Normal, 0},
        {"a negative roll counts as 0", 1, -4, 0.5f, Normal, 0},
    };
    // Earlier damage, so that the figure shown is told apart from the total.
    player(state).damage = ship(state, kFlagship).damage = 5;
    const GameState base = state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = base;
        timeline.clear();
        const int t = c.shooter == kPlayer ? kFlagship : kPlayer;
        ship(state, c.shooter).power = c.power;
        state.volley_shell = c.kind;
        put_shell(state, c.shooter, 0, ship(state, t).x, ship(state, t).y);

        EXPECT_EQ(resolve({c.r}), 1);
        Damage want = damage_of(base);
        want[static_cast<std::size_t>(t)] =
            static_cast<whole>(want[static_cast<std::size_t>(t)] + c.want);
        EXPECT_EQ(damage_of(state), want);
        // The blast shows the roll at the struck ship's centre.
        const std::vector<Event> struck = events_of(timeline, Happening::Struck);
        ASSERT_EQ(struck.size(), 1u);
        EXPECT_EQ(struck[0].ship, t);
        EXPECT_EQ(struck[0].amount, c.want);
        EXPECT_EQ(struck[0].x, ship(base, t).x);
        EXPECT_EQ(struck[0].y, ship(base, t).y);
        // The shell is spent.
        EXPECT_FALSE(ship(state, c.shooter).shells[0].live);
        const std::vector<Event> spent = events_of(timeline, Happening::ShellSpent);
        ASSERT_EQ(spent.size(), 1u);
        EXPECT_EQ(spent[0].ship, c.shooter);
        EXPECT_EQ(spent[0].gun, 0);
        EXPECT_EQ(state.unharmed, !(t == kPlayer && c.want > 0));
    }
}

TEST_F(Hits, AShellStrikesOnlyTheLowestNumberedAfloatShipOfTheOtherSide) {
    // The player, the flagship and escort 2 all under one point.
    put_ship(state, 0, 200, 100);
    put_ship(state, 1, 200, 100);
    put_ship(state, 2, 200, 100);
    const GameState base = state;

    {
        SCOPED_TRACE("shells pass over their own side");
        put_ship(state, 0, 240, 160);
        put_shell(state, 2, 0, 200, 100);
        put_shell(state, 0, 0, 240, 160);
        EXPECT_EQ(resolve({}), 0);
        EXPECT_EQ(damage_of(state), damage_of(base));
        EXPECT_TRUE(ship(state, 2).shells[0].live);
        EXPECT_TRUE(player(state).shells[0].live);
        EXPECT_TRUE(timeline.events.empty());
    }
    {
        SCOPED_TRACE("the player's shell strikes the flagship alone");
        state = base;
        timeline.clear();
        put_shell(state, 0, 0, 200, 100);
        EXPECT_EQ(resolve({0.5f}), 1);
        EXPECT_EQ(damage_of(state), (Damage{0, 30, 0, 0, 0, 0}));
    }
    {
        SCOPED_TRACE("a flagship sunk by the first shell is passed over by the second");
        state = base;
        timeline.clear();
        player(state).guns = 2;
        ship(state, 1).durability = 10;
        put_shell(state, 0, 0, 200, 100);
        put_shell(state, 0, 1, 200, 100);
        EXPECT_EQ(resolve({0.5f, 0.5f}), 2);
        EXPECT_EQ(damage_of(state), (Damage{0, 30, 30, 0, 0, 0}));
        EXPECT_EQ(state.score, 100);
        EXPECT_TRUE(ship(state, 1).sank);
        const std::vector<Event> sank = events_of(timeline, Happening::Sank);
        ASSERT_EQ(sank.size(), 1u);
        EXPECT_EQ(sank[0].ship, 1);
        EXPECT_EQ(sank[0].amount, 100);

        // A later shell at the wreck finds nothing: no damage, no second pay.
        put_ship(state, 2, 300, 60);
        player(state).guns = 3;
        put_shell(state, 0, 2, ship(state, 1).x, ship(state, 1).y);
        timeline.clear();
        EXPECT_EQ(resolve({}), 0);
        EXPECT_EQ(ship(state, 1).damage, 30);
        EXPECT_EQ(state.score, 100);
        EXPECT_TRUE(player(state).shells[2].live);
        EXPECT_TRUE(timeline.events.empty());
    }
}

TEST_F(Hits, TheHitBoxIsTheSpriteWithItsEdgesOpen) {
    ship(state, 1).width = 24;
    ship(state, 1).height = 12;
    struct Case {
        float dx, dy;
        bool hit;
    };
    const Case cases[] = {
        {11.9f, 0, true}, {-12, 0, false}, {12, 0, false},        {0, 5.9f, true},
        {0, -6, false},   {0, 6, false},   {-11.9f, -5.9f, true},
    };
    const GameState base = state;
    for (const Case& c : cases) {
        state = base;
        put_shell(state, 0, 0, 200 + c.dx, 100 + c.dy);
        random.draws.clear();
        random.script({0.5f});
        resolve_hits(state, random, timeline);
        EXPECT_EQ(random.draws.empty(), c.hit) << "dx " << c.dx << ", dy " << c.dy;
        EXPECT_EQ(ship(state, 1).damage, c.hit ? 30 : 0) << "dx " << c.dx << ", dy " << c.dy;
    }
}

TEST_F(Hits, BurstShellSplashesAfloatEnemiesStrictlyWithinFiftyPixels) {
    state.volley_shell = ShellKind::Burst;
    put_ship(state, 2, 230, 61);   // 30 across, 39 down: 2421, inside
    put_ship(state, 3, 230, 140);  // 30 across, 40 down: exactly 50, spared
    put_ship(state, 4, 200, 140);  // 40 away but already sunk
    sink(state, 4);
    put_ship(state, 5, 160, 100);  // 40 away
    put_shell(state, 0, 0, 200, 100);

    // Each ship its own roll: the flagship in full, the splashes at half.
    EXPECT_EQ(resolve({0.5f, 0, 0.5f}), 3);
    EXPECT_EQ(damage_of(state), (Damage{0, 30, 11, 0, 100, 15}));
    EXPECT_EQ(state.score, 0);
    // Each strike shows in order: the flagship, then escorts 2 and 5.
    std::vector<int> struck;
    for (const Event& e : events_of(timeline, Happening::Struck))
        struck.push_back(e.ship);
    EXPECT_EQ(struck, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(pauses_of(timeline).size(), 30u);
}

// A splash is half the rolled power, rounded once, halves to even.
TEST_F(Hits, BurstSplashRoundsHalfTheRollOnce) {
    struct Case {
        whole power;
        float r;
        whole want;
    };
    const Case cases[] = {
        {30, 0, 11},    // 11.25
        {12, 0, 4},     // 4.5 to the even 4
        {11, 0.5f, 6},  // 5.5 to the even 6, where halving the rounded 11 gives 5
        {13, 0.5f, 6},  // 6.5 to the even 6
    };
    state.volley_shell = ShellKind::Burst;
    put_ship(state, 2, 230, 100);
    const GameState base = state;
    for (const Case& c : cases) {
        state = base;
        player(state).power = c.power;
        put_shell(state, 0, 0, 200, 100);
        EXPECT_EQ(resolve({0.5f, c.r}), 2);
        EXPECT_EQ(ship(state, 2).damage, c.want) << "power " << c.power << ", roll " << c.r;
    }
}

TEST_F(Hits, EachHitKnocksTheShipTwentyDownOverTenFramesOfThreeFramePauses) {
    player(state).guns = 3;
    ship(state, 1).durability = 1000;
    put_ship(state, 1, 200, 150);
    // Each hit pushes the flagship 20 down at once, onto the next shell.
    put_shell(state, 0, 0, 200, 150);
    put_shell(state, 0, 1, 200, 170);
    put_shell(state, 0, 2, 200, 190);

    EXPECT_EQ(resolve({0.5f, 0.5f, 0.5f}), 3);
    EXPECT_EQ(ship(state, 1).damage, 90);
    EXPECT_EQ(ship(state, 1).y, 210);
    EXPECT_EQ(ship(state, 1).x, 200);
    // Ten frames of three times the frame pause for every hit.
    EXPECT_EQ(pauses_of(timeline), std::vector<int>(30, 75));
    // Each hit: the blast where the ship stood, ten steps of its fall each
    // shown for a frame, the blast over, and the shell spent.
    const Frames cut = frames_of(timeline);
    for (int hit = 0; hit < 3; ++hit) {
        SCOPED_TRACE("hit " + std::to_string(hit + 1));
        for (int step = 1; step <= 10; ++step) {
            const std::vector<Event>& events =
                cut.frames[static_cast<std::size_t>(hit * 10 + step - 1)].events;
            std::vector<Happening> want;
            if (step == 1 && hit > 0) {
                want = {Happening::BlastOver, Happening::ShellSpent};
            }
            if (step == 1) want.push_back(Happening::Struck);
            want.push_back(Happening::Knocked);
            std::vector<Happening> got;
            for (const Event& e : events)
                got.push_back(e.what);
            EXPECT_EQ(got, want) << "step " << step;
            const Event& knocked = events.back();
            EXPECT_EQ(knocked.ship, 1);
            EXPECT_EQ(knocked.amount, step);
            if (step == 1) {
                const Event& struck = events[events.size() - 2];
                EXPECT_EQ(struck.amount, 30);
                EXPECT_EQ(struck.x, 200);
                EXPECT_EQ(struck.y, 150 + 20 * hit);
            }
        }
    }
    ASSERT_EQ(cut.after.size(), 2u);
    EXPECT_EQ(cut.after[0].what, Happening::BlastOver);
    EXPECT_EQ(cut.after[1].what, Happening::ShellSpent);
}

TEST_F(Hits, SinkingPaysPointsAndTheScoreSaturates) {
    struct Case {
        const char* name;
        int t;
        whole score, bounty;
        bool sinks;
        whole want;
    };
    const Case cases[] = {
        {"an escort pays its bounty", 2, 100, 350, true, 450},
        {"an afloat ship pays nothing", 2, 100, 350, false, 100},
        {"the player's sinking doubles the score", 0, 500, 0, true, 1000},
        {"a doubled score sticks at the limit", 0, 20000, 0, true, kWholeMax},
        {"a bounty sticks at the limit", 1, 32700, 100, true, kWholeMax},
    };
    const GameState base = state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = base;
        timeline.clear();
        state.score = c.score;
        ship(state, c.t).bounty = c.bounty;
        // Any hit sinks a ship one point from going down.
        ship(state, c.t).damage = c.sinks ? 99 : 0;
        const int shooter = c.t == kPlayer ? kFlagship : kPlayer;
        put_shell(state, shooter, 0, ship(state, c.t).x, ship(state, c.t).y);
        EXPECT_EQ(resolve({0.5f}), 1);

        EXPECT_EQ(state.score, c.want);
        EXPECT_EQ(ship(state, c.t).sank, c.sinks);
        const std::vector<Event> sank = events_of(timeline, Happening::Sank);
        ASSERT_EQ(sank.size(), c.sinks ? 1u : 0u);
        if (c.sinks) {
            EXPECT_EQ(sank[0].ship, c.t);
            EXPECT_EQ(sank[0].amount, c.want);
        }
    }
}

}  // namespace
}  // namespace cirrovane::testing
