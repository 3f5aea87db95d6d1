// Input that arrives while the game is busy: during a turn, or while a box
// waits for its answer. Whatever it is, it waits in order and is handled once
// the turn has been shown or the box answered: none is lost, none handled
// twice, none overtakes another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample_save.h"
#include "test_session.h"

namespace cirrovane::testing {
namespace {

// One input of every kind the player can give.
const std::vector<Input>& every_kind() {
    static const std::vector<Input> inputs{
        BattleClick{{150, 80}},
        PointerMoved{{120, 60}},
        Buy{RefitItem::Power},
        ConfirmPurchase{},
        NextStage{},
        SaveGame{},
        LoadGame{},
        StartOver{},
        QuitGame{},
        ChooseSpeed{AnimationSpeed::Fast},
        UseRepairKit{},
        UseBooster{},
        ChooseShell{ShellKind::Burst},
        MoveCursor{3, -2},
        OrderAtCursor{},
        Answer{true},
        Sight{{130, 70}},
        SightLifted{{130, 70}},
        SightWithdrawn{},
        ExportSave{},
        LoadFile{{FileProblem::None, std::string(kSampleText)}},
        NewVersionReady{},
    };
    EXPECT_EQ(inputs.size(), std::variant_size_v<Input>);
    return inputs;
}

const char* const kKindNames[] = {
    "BattleClick",  "PointerMoved",    "Buy",         "ConfirmPurchase", "NextStage",
    "SaveGame",     "LoadGame",        "StartOver",   "QuitGame",        "ChooseSpeed",
    "UseRepairKit", "UseBooster",      "ChooseShell", "MoveCursor",      "OrderAtCursor",
    "Answer",       "Sight",           "SightLifted", "SightWithdrawn",  "ExportSave",
    "LoadFile",     "NewVersionReady",
};
static_assert(std::size(kKindNames) == std::variant_size_v<Input>);

// A game whose every handled input is written down, but for the answers the
// test itself gives to the boxes that come up.
struct WatchedGame {
    TestSession game{3};
    std::vector<std::size_t> handled;  // the kinds, in the order handled
    bool answering = false;

    WatchedGame() {
        game.start();
        game.host.save_file = std::string(kSampleText);
        game.set_out(kSample, stage_one_fleet(200, 100, 300, 60, 320, 140));
        game.session.watch_inputs([this](const Input& input) {
            if (answering && std::holds_alternative<Answer>(input))
                answering = false;
            else
                handled.push_back(input.index());
        });
    }

    // Plays on until the game waits for the player: every turn to its end,
    // every waiting input handled, every box answered Yes.
    void finish() {
        for (;;) {
            if (game.session.asking()) {
                answering = true;
                game.session.submit(Answer{true});
            } else if (game.session.advance()) {
            } else if (game.session.waiting_inputs() > 0 && !game.session.quitting()) {
                game.session.handle_waiting();
            } else {
                return;
            }
        }
    }
};

const std::size_t kPointer = Input(PointerMoved{}).index();
const std::size_t kQuit = Input(QuitGame{}).index();
const std::size_t kAnswer = Input(Answer{}).index();

// What a pair should come to: both in order, but that a pointer move right
// behind another replaces it, and that nothing follows quitting. While a box
// is up, an answer is the box's and goes ahead of what waits behind the box.
std::vector<std::size_t> expected(std::size_t first, std::size_t second, bool box_up = false) {
    if (box_up && second == kAnswer && first != kAnswer) return expected(second, first);
    if (first == kPointer && second == kPointer) return {second};
    if (first == kQuit) return {first};
    return {first, second};
}

std::string pair_name(std::size_t first, std::size_t second, const char* when) {
    return std::string(kKindNames[first]) + " then " + kKindNames[second] + ", " + when;
}

TEST(InputQueue, EveryPairArrivingDuringATurnIsHandledOnceInOrderAfterTheTurnIsShown) {
    for (const Input& first : every_kind()) {
        for (const Input& second : every_kind()) {
            const std::string what = pair_name(first.index(), second.index(), "during a turn");
            WatchedGame w;
            w.game.session.submit(OrderAtCursor{});
            w.game.session.submit(BattleClick{{300, 60}});
            ASSERT_TRUE(w.game.session.playing()) << what;
            w.handled.clear();

            w.game.session.submit(first);
            w.game.session.submit(second);
            const std::size_t waiting =
                first.index() == kPointer && second.index() == kPointer ? 1 : 2;
            EXPECT_EQ(w.game.session.waiting_inputs(), waiting) << what;
            while (w.game.session.advance()) {
            }
            EXPECT_TRUE(w.handled.empty()) << what << ": handled before the turn's end was shown";
            EXPECT_EQ(w.game.session.screen()[Widget::OrderPrompt].caption, "移動指令") << what;

            w.finish();
            EXPECT_EQ(w.handled, expected(first.index(), second.index())) << what;
            EXPECT_EQ(w.game.session.waiting_inputs(), 0u) << what;
        }
    }
}

TEST(InputQueue, EveryPairArrivingWhileABoxIsUpIsHandledOnceInOrderAfterTheAnswer) {
    for (const Input& first : every_kind()) {
        for (const Input& second : every_kind()) {
            const std::string what = pair_name(first.index(), second.index(), "during a question");
            WatchedGame w;
            w.game.session.submit(LoadGame{});
            ASSERT_TRUE(w.game.session.asking()) << what;
            w.handled.clear();

            w.game.session.submit(first);
            w.game.session.submit(second);
            // Only an answer goes straight to the box; the rest wait for it.
            if (first.index() != kAnswer && second.index() != kAnswer) {
                EXPECT_TRUE(w.game.session.asking()) << what;
                EXPECT_TRUE(w.handled.empty()) << what << ": handled while the box was up";
            }

            w.finish();
            EXPECT_EQ(w.handled, expected(first.index(), second.index(), true)) << what;
            EXPECT_EQ(w.game.session.waiting_inputs(), 0u) << what;
        }
    }
}

// The firing order given while the caution box is up waits behind it, and
// plays its turn once the box is answered.
TEST(InputQueue, AnAnswerLetsTheOrderThatWaitedBehindTheBoxPlayItsTurn) {
    WatchedGame w;
    w.game.session.submit(OrderAtCursor{});
    w.game.session.submit(SaveGame{});
    ASSERT_TRUE(w.game.session.asking());
    EXPECT_EQ(w.game.screen().box->title, "Caution");
    w.game.session.submit(BattleClick{{300, 60}});
    EXPECT_FALSE(w.game.session.playing()) << "the order waits for the answer";
    EXPECT_EQ(w.game.session.waiting_inputs(), 1u);

    w.game.session.submit(Answer{true});

    EXPECT_FALSE(w.game.session.asking());
    EXPECT_TRUE(w.game.session.playing()) << "the order was handled after the answer";
    const std::size_t order = Input(OrderAtCursor{}).index();
    const std::size_t save = Input(SaveGame{}).index();
    const std::size_t click = Input(BattleClick{}).index();
    EXPECT_EQ(w.handled, (std::vector<std::size_t>{order, save, kAnswer, click}));
}

TEST(InputQueue, ANewVersionIsToldOnceTheTurnHasBeenShown) {
    WatchedGame w;
    w.game.session.submit(OrderAtCursor{});
    w.game.session.submit(BattleClick{{300, 60}});
    w.game.session.submit(NewVersionReady{});
    while (w.game.session.advance()) {
    }
    EXPECT_FALSE(w.game.session.asking());

    w.game.session.handle_waiting();

    EXPECT_EQ(w.game.screen().box,
              (MessageBox{"新しい版を用意しました。次に開くときから使われます。", "更新"}));
}

}  // namespace
}  // namespace cirrovane::testing
