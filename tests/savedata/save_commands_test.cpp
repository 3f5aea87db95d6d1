/*
 * Tests the save and load commands as the form runs them. Each test clicks savedata_click or
 * loaddata_click on a TestGame whose scripted services record message boxes, keep files in a map,
 * hand back scripted answers and injected read or write errors, and supply the random draws. Tests
 * that save first call open_refit, and they get the Yes/No question; without it, saving shows only
 * the caution. A Snapshot taken before a click lets a refused or failed command be shown to change
 * nothing. The load test repeats the load's steps by hand on a copy, so it proves the load does no
 * more than those steps.
 */
#include "savedata/save_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/stage_setup.h"
#include "game_fixture.h"
#include "refit/refit_screen.h"
#include "sample_save.h"
#include "savedata/save_file.h"
#include "window/readouts.h"

namespace cirrovane {
namespace {

using Box = testing::ScriptedServices::Box;
using namespace std::string_literals;

// Fixture shared by the tests below; each test gets a fresh game and a fresh set of scripted
// services.
class SaveCommands : public ::testing::Test {
  protected:
    testing::TestGame g;

    void SetUp() override { g.load(7); }

    // The refit screen as a stage clear leaves it.
    void open_refit() {
        // Only these two visibility flags are set here. That is enough for the save command to ask
        // its question instead of showing the battle caution.
        g.ui().sky.visible = false;
        g.ui().shipablup.visible = true;
    }
    // File names mapped to contents. Tests seed the save file here and read back whatever the save
    // wrote.
    std::map<std::string, std::string>& files() { return g.sys.files; }

    // draws_taken counts random draws, so a command that set up a new fleet shows up even if the
    // fleet happens to match the old one.
    struct Snapshot {
        GameState st;
        Controls ui;
        int draws_taken;
    };
    Snapshot snapshot() { return {g.st(), g.ui(), g.sys.draws_taken}; }
    // The save texts are compared first, so a difference in a saved field fails as readable lines
    // before the whole-state check reports it.
    void expect_unchanged(const Snapshot& before) {
        EXPECT_EQ(format_save(record_from(g.st())), format_save(record_from(before.st)));
        EXPECT_TRUE(g.st() == before.st) << "the game state changed";
        EXPECT_TRUE(g.ui() == before.ui) << "the controls changed";
        EXPECT_EQ(g.sys.draws_taken, before.draws_taken) << "a fleet was drawn";
    }
    // The ASSERT ends only this helper, not the calling test. A missing box therefore fails here
    // and the test's later checks still run.
    void expect_box(std::size_t i, const char* text, const char* title, MsgButtons buttons,
                    MsgIcon icon) {
        ASSERT_GT(g.sys.boxes.size(), i);
        const Box& box = g.sys.boxes[i];
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.title, title);
        EXPECT_EQ(box.buttons, buttons);
        EXPECT_EQ(box.icon, icon);
    }
};

TEST_F(SaveCommands, SavingDuringABattleOnlyShowsTheCaution) {
    files()[kSaveFileName] = "previous";
    const Snapshot before = snapshot();

    savedata_click(g.form);

    // Only the caution appears: no question is asked, so any scripted answers stay unused.
    ASSERT_EQ(g.sys.boxes.size(), 1u);
    expect_box(0, "保存は強化画面でのみ可能です", "Caution", MsgButtons::Ok, MsgIcon::Warning);
    EXPECT_EQ(files()[kSaveFileName], "previous");
    expect_unchanged(before);
}

TEST_F(SaveCommands, AnsweringNoChangesNothing) {
    open_refit();
    files()[kSaveFileName] = kSampleText;
    const Snapshot before = snapshot();
    // One answer for each of the two questions, used in the order the clicks ask them.
    g.sys.answers = {MsgResult::No, MsgResult::No};

    savedata_click(g.form);
    loaddata_click(g.form);

    ASSERT_EQ(g.sys.boxes.size(), 2u);
    expect_box(0, "保存しますか?", "データ保存", MsgButtons::YesNo, MsgIcon::Question);
    expect_box(1, "読込みますか?", "データ読込", MsgButtons::YesNo, MsgIcon::Question);
    EXPECT_EQ(files()[kSaveFileName], kSampleText);
    expect_unchanged(before);
}

TEST_F(SaveCommands, SaveWritesTheSeventeenValuesAsCrLfLines) {
    open_refit();
    apply(kSample, g.st());
    // The snapshot is taken after apply, so expect_unchanged proves the save itself left the game
    // untouched.
    const Snapshot before = snapshot();

    // No answer is scripted, yet the question still appears and the file is written.
    savedata_click(g.form);

    ASSERT_EQ(g.sys.boxes.size(), 1u);
    EXPECT_EQ(files()[kSaveFileName], kSampleText);
    expect_unchanged(before);
}

TEST_F(SaveCommands, AFailedWriteSaysWhatBecameOfTheSave) {
    // Each write error is paired with the message and icon the second box must show. Only
    // Unconfirmed warns rather than errs.
    const struct {
        FileError error;
        const char* message;
        MsgIcon icon;
    } cases[] = {
        {FileError::WriteFailed,
         "セーブデータ spdata.txt に保存できませんでした（前のセーブデータはそのままです）",
         MsgIcon::Error},
        {FileError::ForeignLink, "セーブデータ spdata.txt は他のユーザーのリンクのため使えません",
         MsgIcon::Error},
        {FileError::Unconfirmed,
         "セーブデータ spdata.txt に保存しましたが、ディスクへの書込みを確認できませんでした",
         MsgIcon::Warning},
    };
    open_refit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared on every pass, so box 0 is this case's question and box 1 its result.
        g.sys.boxes.clear();
        files()[kSaveFileName] = "previous";
        g.sys.write_errors[kSaveFileName] = c.error;
        const Snapshot before = snapshot();

        savedata_click(g.form);

        ASSERT_EQ(g.sys.boxes.size(), 2u);
        expect_box(1, c.message, "データ保存", MsgButtons::Ok, c.icon);
        // In all three cases the map still holds "previous", so an injected write error leaves the
        // stored text as it was.
        EXPECT_EQ(files()[kSaveFileName], "previous");
        expect_unchanged(before);
    }
}

// Save at a refit screen, play on and lose, then load: the progress comes
// back on the refit screen with a new fleet for the saved stage, while what
// the file does not hold stays as the lost game left it.
TEST_F(SaveCommands, LoadingASaveRestoresProgressOnTheRefitScreenWithANewFleet) {
    open_refit();
    apply(kSample, g.st());
    update_prices(g.st());
    // This save gives the file the sample text that the load below reads back.
    savedata_click(g.form);
    ASSERT_EQ(files()[kSaveFileName], kSampleText);

    // A new game is then changed in ways the file does not hold: damage, turn, mode, its label,
    // booster, shell choice, a line and the game-over sign. The load must leave each of these as
    // it is, except where its own steps touch them.
    new_game(g.form);
    GameState& st = g.st();
    Controls& ui = g.ui();
    st.dmg[0] = 120;
    st.turn = 4;
    show_turn(g.form);
    st.mode = mode::kAttack;
    ui.Label1.caption = "攻撃指令";
    st.boost_on = true;
    st.bullet_kind = 2;
    select_bullet(g.form, 2);
    ui.Line1 = {"Line1", 10, 20, 30, 40, kRed, 2};
    ui.gameover.visible = true;
    const Snapshot before = snapshot();

    // The player lands at (200, 100); the last draw gives stage 7 its
    // largest fleet, where stage 1 could only have two ships.
    std::vector<float> draws{0.5f, 0.5f, 0.99f};
    // Forty more values for the fleet setup, spread over the unit range: i = 0, 1, 2, 3 gives
    // 0.00, 0.37, 0.74, 0.11.
    for (int i = 0; i < 40; ++i)
        draws.push_back(static_cast<float>((i * 37) % 100) / 100.0f);
    g.sys.draws.assign(draws.begin(), draws.end());

    loaddata_click(g.form);

    ASSERT_EQ(g.sys.boxes.size(), 2u);
    EXPECT_EQ(record_from(st), kSample);
    // These follow from the loaded counts through update_prices, the same call the replay below
    // makes.
    EXPECT_EQ(st.price_hp, 800);
    EXPECT_EQ(st.price_pow, 700);
    EXPECT_EQ(st.price_spd, 300);
    EXPECT_EQ(st.price_rng, 1000);
    EXPECT_EQ(st.price_gun, 4400);
    EXPECT_EQ(st.price_fuel, 100);
    // The damage is cleared and the position comes from the first two draws. Neither value is in
    // the file.
    EXPECT_EQ(st.dmg[0], 0);
    EXPECT_EQ(st.ship_x[0], 200.0f);
    EXPECT_EQ(st.ship_y[0], 100.0f);
    EXPECT_EQ(st.enemy_count, 5);
    EXPECT_FALSE(ui.gameover.visible);
    EXPECT_FALSE(ui.sky.visible);
    EXPECT_TRUE(ui.shipablup.visible);
    EXPECT_EQ(ui.view_hp.caption, "耐久 250");
    EXPECT_EQ(ui.shippntview.caption, "得点 1234");
    EXPECT_EQ(ui.bullet(1).caption, "飛燕弾 4");
    EXPECT_EQ(st.mode, mode::kAttack);
    EXPECT_EQ(ui.Label1.caption, "攻撃指令");
    EXPECT_EQ(ui.turnview.caption, "ターン 4");
    EXPECT_TRUE(st.boost_on);
    EXPECT_EQ(st.bullet_kind, 2);
    EXPECT_TRUE(ui.bullet(2).value);
    EXPECT_EQ(ui.Line1, before.ui.Line1);

    // Nothing beyond the load's own steps may change: replay them by hand
    // on a copy of the game taken before the load, with the same draws.
    testing::TestGame ref;
    // Copying state and controls straight into the form starts the replay from the exact pre-load
    // game without running a load.
    ref.form.st = before.st;
    ref.form.ui = before.ui;
    ref.sys.draws.assign(draws.begin(), draws.end());
    // The replay matches only if these steps, fed the same draws, give exactly the loaded game. A
    // load that touched anything more, or took a different number of draws, would differ.
    apply(kSample, ref.st());
    ref.ui().gameover.visible = false;
    ref.ui().sky.visible = false;
    ref.ui().shipablup.visible = true;
    setup_stage(ref.form);
    update_prices(ref.st());
    show_status(ref.form);
    EXPECT_TRUE(st == ref.st()) << "the load changed more of the game state";
    EXPECT_TRUE(ui == ref.ui()) << "the load changed more of the controls";
}

TEST_F(SaveCommands, AFileThatCannotBeLoadedLeavesTheGameAsItWas) {
    const std::string sample = kSampleText;
    // Dropping the last three characters, "9\r\n", leaves the first sixteen lines.
    const std::string sixteen_lines = sample.substr(0, sample.size() - 3);
    const struct {
        const char* name;
        std::optional<std::string> text;  // no file when empty
        FileError read_error;
        const char* message;
        MsgIcon icon;
    } cases[] = {
        {"missing", std::nullopt, FileError::None, "セーブデータ spdata.txt が見つかりません",
         MsgIcon::Warning},
        {"a directory", std::nullopt, FileError::NotAFile,
         "セーブデータ spdata.txt はファイルではないため読込めません", MsgIcon::Error},
        {"unreadable", std::nullopt, FileError::Unreadable,
         "セーブデータ spdata.txt を読込めませんでした", MsgIcon::Error},
        {"another user's link", std::nullopt, FileError::ForeignLink,
         "セーブデータ spdata.txt は他のユーザーのリンクのため使えません", MsgIcon::Error},
        {"too large", std::string(kSampleText) + std::string(5000, ' '), FileError::None,
         "セーブデータ spdata.txt は大きすぎるため読込めません", MsgIcon::Error},
        {"cut short", sixteen_lines, FileError::None,
         "セーブデータの行が足りません（17 行必要ですが 16 行しかありません）", MsgIcon::Error},
        {"not a number", "7\r\n250\r\nabc\r\n", FileError::None,
         "セーブデータの 3 行目が整数ではありません", MsgIcon::Error},
        {"six guns", "7\r\n250\r\n45\r\n35\r\n200\r\n6\r\n", FileError::None,
         "セーブデータの 6 行目が正しくありません（砲数は 1 から 5 です）", MsgIcon::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestGame game;
        game.load(3);
        game.st().mode = mode::kAttack;
        game.st().pnt[0] = 80;
        // A nullopt text leaves the map without the save file, so the load finds nothing.
        if (c.text) game.sys.files[kSaveFileName] = *c.text;
        if (c.read_error != FileError::None) game.sys.read_errors[kSaveFileName] = c.read_error;
        const GameState st = game.st();
        const Controls ui = game.ui();
        const int draws = game.sys.draws_taken;

        loaddata_click(game.form);

        // Box 0 is the load's question, with no answer scripted; box 1 carries the failure.
        ASSERT_EQ(game.sys.boxes.size(), 2u);
        const Box& box = game.sys.boxes[1];
        // The message ends with the save folder in full-width parentheses.
        EXPECT_EQ(box.text, c.message + "（"s + game.sys.folder + "）");
        EXPECT_EQ(box.title, "データ読込");
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_TRUE(game.st() == st) << "the game state changed";
        EXPECT_TRUE(game.ui() == ui) << "the controls changed";
        EXPECT_EQ(game.sys.draws_taken, draws) << "a fleet was drawn";
    }
}

TEST_F(SaveCommands, AFolderThatCannotBeToldIsLeftOutOfTheMessage) {
    // With the folder empty, the parenthesised suffix is left off entirely.
    g.sys.folder.clear();

    loaddata_click(g.form);

    ASSERT_EQ(g.sys.boxes.size(), 2u);
    EXPECT_EQ(g.sys.boxes[1].text, "セーブデータ spdata.txt が見つかりません");
}

}  // namespace
}  // namespace cirrovane
