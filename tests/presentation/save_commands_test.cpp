/*
 * Checks the save, load, file-pick and export commands end to end through a TestSession. Its host
 * holds the save file text, the folder and the file problems to inject, with answers scripted for
 * yes-or-no boxes and a count of random draws taken. Most tests take a Snapshot of game state, UI
 * state, screen and draw count before a command and require all four unchanged after it. A refused
 * or failed command therefore can neither leave partial effects nor draw a fleet. A successful
 * load is compared with a hand replay of load_game, fleet placement and screen composition.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/stage_setup.h"
#include "sample_save.h"
#include "screen/compose.h"
#include "test_session.h"

namespace cirrovane::testing {
namespace {

class SaveCommands : public ::testing::Test {
  protected:
    TestSession game{7};

    // Every test starts a game in battle. Tests that need the refit screen reach it through
    // open_sample_refit.
    void SetUp() override { game.start(); }

    // The refit screen of the sample game, reached by loading it.
    void open_sample_refit() {
        // Loading the sample save is the only way these tests reach the refit screen. The boxes
        // from that load are cleared so that index 0 is the test's own first box.
        game.host.save_file = std::string(kSampleText);
        game.play(LoadGame{});
        game.boxes.clear();
        ASSERT_EQ(game.state().screen, Screen::Refit);
    }

    struct Snapshot {
        GameState state;
        UiState ui;
        ScreenModel screen;
        // Placing a fleet takes random draws, so an unchanged draw count shows that no fleet was
        // placed.
        int draws_taken;
    };
    Snapshot snapshot() {
        return {game.state(), game.session.ui(), game.screen(), game.random.taken};
    }
    void expect_unchanged(const Snapshot& before) {
        EXPECT_EQ(game.state(), before.state) << "the game changed";
        EXPECT_EQ(game.session.ui(), before.ui) << "what the player was doing changed";
        EXPECT_EQ(game.screen(), before.screen) << "the screen changed";
        EXPECT_EQ(game.random.taken, before.draws_taken) << "a fleet was drawn";
    }
    void expect_box(std::size_t i, bool question, const char* text, const char* title,
                    MessageIcon icon) {
        // The assertion stops the helper before it indexes past the end of the boxes.
        ASSERT_GT(game.boxes.size(), i);
        const MessageBox& box = game.boxes[i];
        EXPECT_EQ(box.question, question);
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.title, title);
        EXPECT_EQ(box.icon, icon);
    }
};

TEST_F(SaveCommands, SavingDuringABattleOnlyShowsTheCaution) {
    game.host.save_file = "previous";
    const Snapshot before = snapshot();

    // Outside the refit screen, saving is refused with one warning and no question, and the file
    // keeps its old text.
    game.play(SaveGame{});

    ASSERT_EQ(game.boxes.size(), 1u);
    expect_box(0, false, "保存は強化画面でのみ可能です", "Caution", MessageIcon::Warning);
    EXPECT_EQ(game.host.save_file, "previous");
    expect_unchanged(before);
}

TEST_F(SaveCommands, AnsweringNoChangesNothing) {
    open_sample_refit();
    game.host.save_file = "previous";
    const Snapshot before = snapshot();
    // Two scripted no answers, one per question, so neither the save nor the load goes ahead.
    game.answers = {false, false};

    game.play(SaveGame{});
    game.play(LoadGame{});

    ASSERT_EQ(game.boxes.size(), 2u);
    expect_box(0, true, "保存しますか?", "データ保存", MessageIcon::Question);
    expect_box(1, true, "読込みますか?", "データ読込", MessageIcon::Question);
    EXPECT_EQ(game.host.save_file, "previous");
    expect_unchanged(before);
}

TEST_F(SaveCommands, ASaveWritesTheSeventeenValuesAsCrLfLines) {
    open_sample_refit();
    game.host.save_file = "previous";
    const Snapshot before = snapshot();

    game.play(SaveGame{});

    ASSERT_EQ(game.boxes.size(), 1u);
    // The written file must equal the sample text byte for byte, so the seventeen values go out in
    // sample order with CRLF line ends.
    EXPECT_EQ(game.host.save_file, kSampleText);
    expect_unchanged(before);
}

TEST_F(SaveCommands, AFailedWriteSaysWhatBecameOfTheSave) {
    const struct {
        FileProblem problem;
        const char* message;
        MessageIcon icon;
        bool landed;
    } cases[] = {
        {FileProblem::WriteFailed,
         "セーブデータ spdata.txt に保存できませんでした（前のセーブデータはそのままです）",
         MessageIcon::Error, false},
        {FileProblem::ForeignLink, "セーブデータ spdata.txt は他のユーザーのリンクのため使えません",
         MessageIcon::Error, false},
        {FileProblem::Unconfirmed,
         "セーブデータ spdata.txt に保存しましたが、ディスクへの書込みを確認できませんでした",
         MessageIcon::Warning, true},
    };
    // write_problem decides the outcome. A failed write or another user's link is an error that
    // leaves the old text in place. An unconfirmed write is only a warning, because the new text
    // did land. The failure box comes second.
    open_sample_refit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        game.boxes.clear();
        game.host.save_file = "previous";
        game.host.write_problem = c.problem;
        const Snapshot before = snapshot();

        game.play(SaveGame{});

        ASSERT_EQ(game.boxes.size(), 2u);
        expect_box(1, false, c.message, "データ保存", c.icon);
        EXPECT_EQ(game.host.save_file, c.landed ? std::string(kSampleText) : "previous");
        expect_unchanged(before);
    }
}

// Play on from a saved refit screen and lose, then load: the progress comes
// back on the refit screen with a new fleet for the saved stage, while what
// the file does not hold stays as the lost game left it.
TEST_F(SaveCommands, LoadingASaveRestoresProgressOnTheRefitScreenWithANewFleet) {
    // A frail ship under the flagship; the enemies hold still.
    game.set_out({1, 1, 30, 30, 160, 1, 30, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0},
                 stage_one_fleet(200, 100, 200, 100, 320, 140));
    game.random.script({0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 0.5f});
    // The two clicks, with the scripted draws, bring the phase to GameOver. The shell choice and
    // pointer move that follow set UI state the load must keep.
    game.play(BattleClick{{200, 100}});
    game.play(BattleClick{{300, 100}});
    ASSERT_EQ(game.state().phase, Phase::GameOver);
    game.play(ChooseShell{ShellKind::Burst});
    game.play(PointerMoved{{250, 80}});
    const Snapshot before = snapshot();
    ASSERT_TRUE(before.screen.battle.board.shown);

    // The player lands at (200, 100); the third draw gives stage 7 its
    // largest fleet, where stage 1 could only have two ships.
    std::vector<float> draws{0.5f, 0.5f, 0.99f};
    // Forty further draws between 0 and 0.99, stepped by 37 hundredths modulo one, give the fleet
    // placement more scripted values.
    for (int i = 0; i < 40; ++i)
        draws.push_back(static_cast<float>((i * 37) % 100) / 100.0f);
    game.random.draws.assign(draws.begin(), draws.end());
    game.host.save_file = std::string(kSampleText);

    game.play(LoadGame{});

    ASSERT_EQ(game.boxes.size(), 1u);
    const ScreenModel& screen = game.screen();
    // All seventeen values come back from the file, and the 0.99 draw gives stage 7 five enemies.
    EXPECT_EQ(record_of(game.state()), kSample);
    EXPECT_EQ(game.state().enemy_count, 5);
    EXPECT_FALSE(screen.battle.board.shown);
    EXPECT_FALSE(screen[Widget::BattleFrame].shown);
    EXPECT_TRUE(screen[Widget::RefitPanel].shown);
    EXPECT_EQ(screen[Widget::DurabilityReadout].caption, "耐久 250");
    EXPECT_EQ(screen[Widget::ScoreReadout].caption, "得点 1234");
    EXPECT_EQ(screen[Widget::SwallowShell].caption, "飛燕弾 4");
    EXPECT_EQ(screen[Widget::BattleFrame].caption, "ステージ 7");
    // What the file does not hold survives the load. The phase stays GameOver, and the order
    // prompt, turn 2, the checked burst shell and the preview stay as the lost game left them.
    // Only fleet_placed rises, by one.
    EXPECT_EQ(game.state().phase, Phase::GameOver);
    EXPECT_EQ(screen[Widget::OrderPrompt].caption, before.screen[Widget::OrderPrompt].caption);
    EXPECT_EQ(screen[Widget::TurnReadout].caption, "ターン 2");
    EXPECT_TRUE(screen[Widget::BurstShell].checked);
    EXPECT_EQ(screen.battle.preview, before.screen.battle.preview);
    EXPECT_EQ(screen.battle.fleet_placed, before.screen.battle.fleet_placed + 1);

    // Nothing beyond the load's own steps may change: replay them by hand on
    // a copy of the game taken before the load, with the same draws.
    GameState state = before.state;
    ScriptedRandom same;
    same.draws.assign(draws.begin(), draws.end());
    load_game(state, kSample, same);
    UiState ui = before.ui;
    // The replay repeats the load's steps in order. It applies the record with the same draws,
    // hides the results board, places the new fleet, then homes the cursor on the player and
    // counts that homing.
    ui.scene.board = BattleScene::Board::Hidden;
    place_fleet(ui.scene, state);
    ui.cursor = {player(state).x, player(state).y};
    ++ui.cursor_homed;
    ScreenModel want = before.screen;
    compose_screen(state, ui, want);
    EXPECT_EQ(game.state(), state) << "the load changed more of the game";
    EXPECT_EQ(game.session.ui(), ui) << "the load changed more of what the player was doing";
    EXPECT_EQ(game.screen(), want) << "the load changed more of the screen";
}

TEST_F(SaveCommands, AFileThatCannotBeLoadedLeavesTheGameAsItWas) {
    const std::string sample(kSampleText);
    // Dropping the last three bytes removes the seventeenth line, as the expected sixteen-line
    // message shows.
    const std::string sixteen_lines = sample.substr(0, sample.size() - 3);
    const struct {
        const char* name;
        std::optional<std::string> text;  // no file when empty
        FileProblem read_problem;
        const char* message;
        MessageIcon icon;
    } cases[] = {
        {"missing", std::nullopt, FileProblem::None, "セーブデータ spdata.txt が見つかりません",
         MessageIcon::Warning},
        {"a directory", std::nullopt, FileProblem::NotAFile,
         "セーブデータ spdata.txt はファイルではないため読込めません", MessageIcon::Error},
        {"unreadable", std::nullopt, FileProblem::Unreadable,
         "セーブデータ spdata.txt を読込めませんでした", MessageIcon::Error},
        {"another user's link", std::nullopt, FileProblem::ForeignLink,
         "セーブデータ spdata.txt は他のユーザーのリンクのため使えません", MessageIcon::Error},
        {"too large", sample + std::string(5000, ' '), FileProblem::None,
         "セーブデータ spdata.txt は大きすぎるため読込めません", MessageIcon::Error},
        {"cut short", sixteen_lines, FileProblem::None,
         "セーブデータの行が足りません（17 行必要ですが 16 行しかありません）", MessageIcon::Error},
        {"not a number", "7\r\n250\r\nabc\r\n", FileProblem::None,
         "セーブデータの 3 行目が整数ではありません", MessageIcon::Error},
        {"six guns", "7\r\n250\r\n45\r\n35\r\n200\r\n6\r\n", FileProblem::None,
         "セーブデータの 6 行目が正しくありません（砲数は 1 から 5 です）", MessageIcon::Error},
    };
    // Each case has its own session, which has already moved the pointer and clicked in battle, so
    // there is state a failed load could disturb.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession other(3);
        other.start();
        other.play(PointerMoved{{120, 90}});
        other.play(BattleClick{{120, 90}});
        other.host.save_file = c.text;
        other.host.read_problem = c.read_problem;
        const GameState state = other.state();
        const ScreenModel screen = other.screen();
        const int draws = other.random.taken;

        other.play(LoadGame{});

        ASSERT_EQ(other.boxes.size(), 2u);
        const MessageBox& box = other.boxes[1];
        EXPECT_FALSE(box.question);
        // Read failures end with the save folder in full-width parentheses. The failure box comes
        // second.
        EXPECT_EQ(box.text, std::string(c.message) + "（" + other.host.folder + "）");
        EXPECT_EQ(box.title, "データ読込");
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(other.state(), state) << "the game changed";
        EXPECT_EQ(other.screen(), screen) << "the screen changed";
        EXPECT_EQ(other.random.taken, draws) << "a fleet was drawn";
    }
}

TEST_F(SaveCommands, AFolderThatCannotBeToldIsLeftOutOfTheMessage) {
    TestSession other(3);
    other.start();
    // With an empty folder, the parenthesised suffix is left off entirely rather than printed
    // empty.
    other.host.folder.clear();

    other.play(LoadGame{});

    ASSERT_EQ(other.boxes.size(), 2u);
    EXPECT_EQ(other.boxes[1].text, "セーブデータ spdata.txt が見つかりません");
}

constexpr const char* kLoadFileQuestion =
    "ファイルから読込みますか?\r\n"
    "（ブラウザに保存してあるセーブデータは、次に保存するまでそのままです）";

// A file the player picked loads the game alone, whatever its line ends:
// the kept save is written only by the next save, as the desktop writes it.
TEST_F(SaveCommands, AFilePickedLoadsTheGameAndTheKeptSaveWaitsForTheNextSave) {
    // The UTF-8 byte order mark, which a picked file may start with.
    const std::string byte_order_mark = "\xEF\xBB\xBF";
    const std::string files[] = {
        std::string(kSampleText),
        join(sample_lines(), "\n"),
        byte_order_mark + join(sample_lines(), "\n"),
        byte_order_mark + std::string(kSampleText),
    };
    // Each variant, with CRLF or LF line ends and with or without the mark, must load to the same
    // record.
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        TestSession other(5);
        other.start();
        other.host.save_file = "kept";
        // Only the first question is answered no. The second LoadFile then loads, and both boxes
        // are the same file question.
        other.answers = {false};
        const GameState before = other.state();

        other.play(LoadFile{{FileProblem::None, file}});
        EXPECT_EQ(other.state(), before) << "answered no";

        other.play(LoadFile{{FileProblem::None, file}});
        ASSERT_EQ(other.boxes.size(), 2u);
        for (const MessageBox& box : other.boxes)
            EXPECT_EQ(box,
                      (MessageBox{kLoadFileQuestion, "データ読込", MessageIcon::Question, true}));
        EXPECT_EQ(record_of(other.state()), kSample);
        EXPECT_EQ(other.state().screen, Screen::Refit);
        // A picked file leaves the kept save text alone. Only the SaveGame that follows replaces
        // it with the sample text.
        EXPECT_EQ(other.host.save_file, "kept");

        other.play(SaveGame{});
        EXPECT_EQ(other.host.save_file, kSampleText);
    }
}

// Picked files get the save file's checks. A file of exactly kMostSaveBytes, padded with trailing
// spaces, loads, and one byte more is too large. Read and line errors use the save file's messages
// but carry no folder suffix.
TEST_F(SaveCommands, AFilePickedIsRefusedAsTheSaveFileIsWithoutAFolder) {
    const std::string sample(kSampleText);
    const struct {
        const char* name;
        SaveFileText file;
        const char* message;  // none when it loads
    } cases[] = {
        {"at the bound",
         {FileProblem::None, sample + std::string(kMostSaveBytes - sample.size(), ' ')},
         nullptr},
        {"a byte past it",
         {FileProblem::None, sample + std::string(kMostSaveBytes + 1 - sample.size(), ' ')},
         "セーブデータ spdata.txt は大きすぎるため読込めません"},
        {"unread", {FileProblem::Unreadable, {}}, "セーブデータ spdata.txt を読込めませんでした"},
        {"cut short",
         {FileProblem::None, sample.substr(0, sample.size() - 3)},
         "セーブデータの行が足りません（17 行必要ですが 16 行しかありません）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession other(3);
        other.start();
        const GameState before = other.state();

        other.play(LoadFile{c.file});

        if (c.message == nullptr) {
            // A load that goes through shows only its question box.
            EXPECT_EQ(other.boxes.size(), 1u);
            EXPECT_EQ(record_of(other.state()), kSample);
            continue;
        }
        ASSERT_EQ(other.boxes.size(), 2u);
        EXPECT_EQ(other.boxes[1], (MessageBox{c.message, "データ読込", MessageIcon::Error}));
        EXPECT_EQ(other.state(), before);
    }
}

// Another tab's save is replaced only after a question that says so, asked
// when the player saves or, should the other save come while the player is
// being asked, once the player says yes; the cautious answer keeps it.
TEST_F(SaveCommands, ASaveAnotherCopyMadeIsReplacedOnlyWhenThePlayerSaysSo) {
    const MessageBox replace{
        "別のタブで保存されたセーブデータがあります。\r\nこのゲームで置き換えますか?", "データ保存",
        MessageIcon::Warning, true};
    // The host reports a save from another tab. The first answer is no, so the replace warning
    // appears and their text stays.
    open_sample_refit();
    game.host.save_file = "theirs";
    game.host.saved_by_another = true;
    game.answers = {false};
    game.play(SaveGame{});
    ASSERT_EQ(game.boxes.size(), 1u);
    EXPECT_EQ(game.boxes[0], replace);
    EXPECT_EQ(game.host.save_file, "theirs");

    // The next save asks the same replace question and this time writes the sample text.
    game.play(SaveGame{});
    EXPECT_EQ(game.boxes.back(), replace);
    EXPECT_EQ(game.host.save_file, kSampleText);

    game.boxes.clear();
    // Once this copy has saved last, the plain save question returns.
    game.play(SaveGame{});
    EXPECT_EQ(game.boxes.back().text, "保存しますか?") << "this copy saved last";

    game.host.save_file = "theirs";
    // Submitting inputs one at a time lets the other tab's save arrive while the plain question is
    // open. Saying yes then raises the replace question, and answering no to it keeps their text.
    game.session.submit(SaveGame{});
    game.host.saved_by_another = true;
    game.session.submit(Answer{true});
    EXPECT_EQ(game.session.screen().box, replace);
    game.session.submit(Answer{false});
    EXPECT_EQ(game.host.save_file, "theirs");
}

TEST_F(SaveCommands, AnExportSaysWhatKeptItFromTheFile) {
    const struct {
        FileProblem problem;
        const char* message;  // none when it was written
        MessageIcon icon;
    } cases[] = {
        {FileProblem::None, nullptr, MessageIcon::None},
        {FileProblem::NotFound, "書出すセーブデータがありません（保存してから書出してください）",
         MessageIcon::Warning},
        {FileProblem::TooLarge, "セーブデータ spdata.txt は大きすぎるため読込めません",
         MessageIcon::Error},
        {FileProblem::Unreadable, "セーブデータ spdata.txt を読込めませんでした",
         MessageIcon::Error},
    };
    // The export problem chooses the box: none on success, a warning when nothing has been saved
    // yet, and an error for a save that is too large or unreadable. The game and screen never
    // change.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.problem));
        game.boxes.clear();
        game.host.export_problem = c.problem;
        const Snapshot before = snapshot();

        game.play(ExportSave{});

        if (c.message == nullptr)
            EXPECT_TRUE(game.boxes.empty());
        else
            EXPECT_EQ(game.boxes,
                      (std::vector<MessageBox>{{c.message, "ファイルへ書出し", c.icon}}));
        expect_unchanged(before);
    }
    // The host counts every export attempt, failed or not, so the four cases give four.
    EXPECT_EQ(game.host.exports, 4);
}

}  // namespace
}  // namespace cirrovane::testing
