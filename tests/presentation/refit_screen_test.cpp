/*
 * Drives a TestSession through the refit screen, which it enters by loading a formatted save. The
 * tests check item descriptions, purchases, how long an offer lasts, the move to the next stage,
 * and how keyboard focus skips hidden controls. The fixture's open_refit must run after start, and
 * it clears the boxes the load showed, so each test sees only the boxes it causes.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/compose.h"
#include "test_session.h"

namespace cirrovane::testing {
namespace {

// A new game's ship and stock on the refit screen, with a score to spend.
SaveRecord fresh_ship(whole score) {
    // The seventeen values follow the save's line order: stage 1, durability 100, power 30, speed
    // 30, range 160, one gun, 30 fuel, three of each consumable, the score, then five upgrade
    // counts at zero.
    return {1, 100, 30, 30, 160, 1, 30, 3, 3, 3, 3, score, 0, 0, 0, 0, 0};
}

// A game on the refit screen, reached as a player reaches it: by loading a
// save, which opens it on the saved stage's fleet.
class RefitScreen : public ::testing::Test {
  protected:
    TestSession game;

    void SetUp() override {
        game.start();
        open_refit(fresh_ship(5000));
    }
    void open_refit(const SaveRecord& record) {
        // The save text goes through format_save so the load parses exactly the given record. The
        // assertion stops the test if the load did not land on the refit screen.
        game.host.save_file = format_save(record);
        game.play(LoadGame{});
        game.boxes.clear();
        ASSERT_EQ(game.state().screen, Screen::Refit);
    }
    const WidgetState& shown(Widget w) { return game.screen()[w]; }
};

TEST_F(RefitScreen, EachItemOffersItsTitlePriceAndDescription) {
    struct Case {
        RefitItem item;
        const char* description;
    };
    using enum RefitItem;
    const Case cases[] = {
        {Durability, "船体強化\r\n価格200\r\n耐久性を50上昇させます。"},
        {Power, "威力強化\r\n価格200\r\n砲弾の威力を5上昇させます。"},
        {Range, "射程上昇\r\n価格200\r\n初速を上昇させ、射程を20延ばします。"},
        {Speed, "船速上昇\r\n価格200\r\nエンジン強化し、船速を5上昇させます。"},
        {Gun, "砲塔追加\r\n価格800\r\n砲塔を1つ増やし、飛ぶ弾の数を増やします（最大５まで）。"},
        {Fuel, "給油\r\n価格100\r\n燃料を20補給します。"},
        {SwallowShell, "飛燕弾購入\r\n価格100\r\nダメージ2倍の直線状に飛ぶ砲弾を購入します。"},
        {BurstShell, "炸裂弾購入\r\n価格100\r\n周囲にもダメージ半分を与える砲弾を購入します。"},
        {RepairKit, "修理キット購入\r\n価格100\r\nダメージ20%回復させるキットを購入します。"},
        {Booster,
         "ブースター購入\r\n価格100\r\n使用したターンに限り速度２倍になるブースターを購入します。"},
    };
    // Before any item is chosen, the description holds its placeholder caption and the confirm
    // button stays hidden.
    EXPECT_TRUE(shown(Widget::RefitPanel).shown);
    EXPECT_FALSE(shown(Widget::BattleFrame).shown);
    EXPECT_EQ(shown(Widget::ItemDescription).caption, "説明");
    EXPECT_FALSE(shown(Widget::ConfirmPurchase).shown);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // Choosing an item only offers it. The description fills with title, price and text, the
        // item becomes the selection, and the confirm button appears, all without a message box.
        game.play(Buy{c.item});
        EXPECT_EQ(shown(Widget::ItemDescription).caption, c.description);
        EXPECT_EQ(game.state().selected_item, c.item);
        EXPECT_TRUE(shown(Widget::ConfirmPurchase).shown);
    }
    EXPECT_TRUE(game.boxes.empty());
}

// Bought or refused, the description is cleared and the confirm button goes,
// and nothing is said; the panel shows what was bought.
TEST_F(RefitScreen, ConfirmingBuysOnceClearsTheOfferAndShowsTheNewFigures) {
    // The gun costs 800. A score of 800 buys it and drops to 0, and 799 leaves both figures as
    // they were. A ship that already has five guns keeps its five and its score, five being the
    // limit the gun's description gives.
    const struct {
        const char* name;
        whole score, guns;
        whole want_guns, want_score;
    } cases[] = {
        {"bought", 800, 1, 2, 0},
        {"one point short", 799, 1, 1, 799},
        {"a sixth gun", 5000, 5, 5, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRecord record = fresh_ship(c.score);
        record[SaveLine::Guns] = c.guns;
        open_refit(record);
        game.play(Buy{RefitItem::Gun});
        game.play(ConfirmPurchase{});
        // With the offer gone, confirming again buys nothing.
        game.play(ConfirmPurchase{});

        EXPECT_EQ(game.state().ships[kPlayer].guns, c.want_guns);
        EXPECT_EQ(game.state().score, c.want_score);
        // Whether or not the purchase went through, the caption is emptied while the spoken name
        // becomes a fixed label, so a screen reader still names the control.
        EXPECT_EQ(shown(Widget::ItemDescription).caption, "");
        EXPECT_EQ(shown(Widget::ItemDescription).spoken_name, "改造の説明");
        EXPECT_FALSE(shown(Widget::ConfirmPurchase).shown);
        EXPECT_TRUE(game.boxes.empty());
        EXPECT_EQ(shown(Widget::ScoreReadout).caption, "得点 " + std::to_string(c.want_score));
        EXPECT_EQ(shown(Widget::GunsReadout).caption, "砲数 " + std::to_string(c.want_guns));
    }
}

TEST_F(RefitScreen, AnOfferStaysOnDisplayAcrossScreensAndANewGame) {
    game.play(Buy{RefitItem::Durability});
    const std::string offered = shown(Widget::ItemDescription).caption;
    // Neither moving on to battle nor starting over clears the selected item, so the confirm
    // button is still there.
    game.play(NextStage{});
    game.play(StartOver{});
    EXPECT_EQ(shown(Widget::ItemDescription).caption, offered);
    EXPECT_TRUE(shown(Widget::ConfirmPurchase).shown);
    EXPECT_EQ(game.state().selected_item, RefitItem::Durability);
}

TEST_F(RefitScreen, TheNextStageShowsTheBattleAreaAtTurnOne) {
    SaveRecord record = fresh_ship(0);
    // The stage 4 set in the save becomes the battle frame's caption once the next stage opens.
    // The turn resets to one and the prompt shows the movement order.
    record[SaveLine::Stage] = 4;
    open_refit(record);
    game.play(NextStage{});
    EXPECT_TRUE(shown(Widget::BattleFrame).shown);
    EXPECT_FALSE(shown(Widget::RefitPanel).shown);
    EXPECT_EQ(shown(Widget::BattleFrame).caption, "ステージ 4");
    EXPECT_EQ(shown(Widget::TurnReadout).caption, "ターン 1");
    EXPECT_EQ(shown(Widget::OrderPrompt).caption, "移動指令");
}

TEST_F(RefitScreen, ItsButtonsDoNothingInBattle) {
    game.play(NextStage{});
    // Comparing the whole state and the whole screen makes any change by a refit input fail. The
    // variant index in the message names which input caused it.
    const GameState before = game.state();
    const ScreenModel screen = game.screen();
    for (const Input& input :
         {Input{Buy{RefitItem::Gun}}, Input{ConfirmPurchase{}}, Input{NextStage{}}}) {
        game.play(input);
        EXPECT_EQ(game.state(), before) << input.index();
        EXPECT_EQ(game.screen(), screen) << input.index();
    }
}

// Where the keys go when their control is hidden: on to the next that
// shows, in the window's order, round to the first.
TEST_F(RefitScreen, KeysOnAHiddenControlGoOnToTheNextControlShown) {
    // keys_after answers where focus lands when leaving a widget. Once hidden, the battle area
    // passes focus to the first control after it that is shown.
    EXPECT_EQ(keys_after(game.screen(), Widget::BattleArea), Widget::BuySwallowShell)
        << "the battle area gone as the refit screen opens";
    game.play(Buy{RefitItem::Power});
    EXPECT_EQ(keys_after(game.screen(), Widget::BuyGun), Widget::ConfirmPurchase);
    game.play(ConfirmPurchase{});
    // Confirming hides 決定, so focus skips past it to the use-booster control.
    EXPECT_EQ(keys_after(game.screen(), Widget::ConfirmPurchase), Widget::UseBooster)
        << "決定 gone once it has bought";
    game.play(NextStage{});
    EXPECT_EQ(keys_after(game.screen(), Widget::NextStage), Widget::UseBooster);
    // Quit comes last in window order, so focus wraps to the battle area, which is shown again in
    // battle.
    EXPECT_EQ(keys_after(game.screen(), Widget::Quit), Widget::BattleArea) << "round to the first";
}

}  // namespace
}  // namespace cirrovane::testing
