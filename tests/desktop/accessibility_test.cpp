/*
 * Checks the game's window as Qt's accessibility layer presents it to a screen reader: each
 * control's name, role and check state, the captions and warnings that labels read out, the lines
 * the battle area speaks, the order Tab visits controls, and a shell chosen through an accessible
 * action. The Accessibility fixture extends GameWindow with three readers. reader fetches a
 * widget's interface, said reads one text from it, and description_lines splits the battle area's
 * description into lines. Each test changes the game through GameWindow's own calls, such as
 * load_game, click, begin_turn or render, then reads the result back through these helpers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <string>
#include <vector>

#include "game_window.h"
#include "screen/compose.h"
#include "window/battle_area.h"

namespace cirrovane::desktop::testing {
namespace {

// Text as a failure message can show it.
std::string str(const QString& s) { return s.toStdString(); }

// The game's window read the way a screen reader reads it.
class Accessibility : public GameWindow {
  protected:
    // Uses EXPECT rather than ASSERT because gtest's fatal assertions only work in functions
    // returning void; a missing interface is recorded as a failure and the null pointer is still
    // returned.
    static QAccessibleInterface* reader(QObject* object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(face, nullptr);
        return face;
    }

    // An object with no interface reads as an empty string, so the caller's comparison fails
    // instead of dereferencing null.
    static std::string said(QObject* object, QAccessible::Text what) {
        QAccessibleInterface* face = reader(object);
        return face == nullptr ? std::string() : str(face->text(what));
    }

    // QString::split keeps empty parts, so an empty description gives one empty line; the window
    // is read afresh on every call.
    std::vector<std::string> description_lines() const {
        std::vector<std::string> lines;
        for (const QString& line :
             reader(window().battle_area())->text(QAccessible::Description).split('\n'))
            lines.push_back(str(line));
        return lines;
    }
};

// Each row pairs a control with the exact accessible name and role it must have in a freshly
// opened game, numbers in the names included.
TEST_F(Accessibility, EveryControlHasANameAndARole) {
    struct Case {
        Widget widget;
        std::string name;
        QAccessible::Role role;
    } const cases[] = {
        {Widget::BattleFrame, "ステージ 1", QAccessible::Grouping},
        {Widget::ControlPanel, "操作パネル", QAccessible::Grouping},
        {Widget::RefitPanel, "船体改造･強化", QAccessible::Grouping},
        {Widget::BattleArea, "戦闘空域", QAccessible::Canvas},
        {Widget::UseBooster, "ブースター 3", QAccessible::Button},
        {Widget::BuySwallowShell, "飛燕弾+1", QAccessible::Button},
        {Widget::NextStage, "次のステージへ", QAccessible::Button},
        {Widget::Quit, "終了", QAccessible::Button},
        {Widget::NormalShell, "通常弾", QAccessible::RadioButton},
        {Widget::BurstShell, "炸裂弾 3", QAccessible::RadioButton},
        {Widget::OrderPrompt, "移動指令", QAccessible::StaticText},
        {Widget::DurabilityReadout, "耐久 100", QAccessible::StaticText},
        {Widget::ItemDescription, "説明", QAccessible::StaticText},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(said(widget(c.widget), QAccessible::Name), c.name) << c.name;
        EXPECT_EQ(reader(widget(c.widget))->role(), c.role) << c.name;
    }
    EXPECT_TRUE(reader(widget(Widget::NormalShell))->state().checkable);
    EXPECT_TRUE(reader(widget(Widget::NormalShell))->state().checked);
    EXPECT_FALSE(reader(widget(Widget::BurstShell))->state().checked);

    // None of the game's controls goes unnamed.
    for (QWidget* w : window().centralWidget()->findChildren<QWidget*>()) {
        // Only buttons, labels, group boxes and the battle area must be named; other widgets under
        // the central widget are not checked.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
            qobject_cast<QGroupBox*>(w) || qobject_cast<BattleArea*>(w)) {
            EXPECT_FALSE(said(w, QAccessible::Name).empty()) << str(w->objectName());
        }
    }

    // The menus, their items and the speed menu's check mark.
    QAccessibleInterface* bar = reader(window().menuBar());
    ASSERT_EQ(bar->childCount(), 3);
    EXPECT_EQ(str(bar->child(0)->text(QAccessible::Name)), "データ");
    EXPECT_EQ(str(bar->child(1)->text(QAccessible::Name)), "速度");
    EXPECT_EQ(str(bar->child(2)->text(QAccessible::Name)), "表示");
    QAccessibleInterface* data = reader(find<QMenu>("data_menu"));
    ASSERT_GE(data->childCount(), 4);
    EXPECT_EQ(str(data->child(2)->text(QAccessible::Name)), "保　存");
    // The key is read with the item, apart from its name.
    EXPECT_EQ(str(data->child(2)->text(QAccessible::Accelerator)), "Ctrl+S");
    EXPECT_EQ(str(data->child(data->childCount() - 1)->text(QAccessible::Name)), "終了");
    QAccessibleInterface* speed = reader(find<QMenu>("speed_menu"));
    // The speed menu has exactly five items; the middle one, index 2, starts checked and the last
    // does not.
    ASSERT_EQ(speed->childCount(), 5);
    EXPECT_EQ(str(speed->child(2)->text(QAccessible::Name)), "普通");
    EXPECT_TRUE(speed->child(2)->state().checked);
    EXPECT_FALSE(speed->child(4)->state().checked);
}

TEST_F(Accessibility, LabelsReadTheirCaptionsAsLinesAndAreNamedWhenEmpty) {
    // A save with points to spend and the tank nearly empty.
    load_game(
        "1\r\n100\r\n30\r\n30\r\n160\r\n1\r\n5\r\n3\r\n3\r\n3\r\n3\r\n500\r\n"
        "0\r\n0\r\n0\r\n0\r\n0\r\n");
    QWidget* description = widget(Widget::ItemDescription);
    EXPECT_EQ(said(description, QAccessible::Name), "説明");
    click(Widget::BuyBurstShell);
    // rfind with position 0 can only match at the start, so this checks how the name begins and
    // leaves the rest of the text free.
    EXPECT_EQ(said(description, QAccessible::Name).rfind("炸裂弾購入\n価格100\n周囲にも", 0), 0u)
        << said(description, QAccessible::Name);
    // A purchase empties the description; the label is named all the same.
    click(Widget::ConfirmPurchase);
    // The label's visible text is empty here, yet its accessible name falls back to a fixed
    // caption rather than being empty.
    EXPECT_EQ(text(Widget::ItemDescription), "");
    EXPECT_EQ(said(description, QAccessible::Name), "改造の説明");

    // A readout in red warns in words too.
    QWidget* fuel = widget(Widget::FuelReadout);
    EXPECT_EQ(said(fuel, QAccessible::Name), "燃料 5");
    // The fuel readout carries a warning description; the durability readout, not in warning, has
    // an empty one.
    EXPECT_EQ(said(fuel, QAccessible::Description), "警告");
    EXPECT_EQ(said(widget(Widget::DurabilityReadout), QAccessible::Description), "");
}

TEST_F(Accessibility, TheBattleAreaDescribesTheOrderTheShipsAndTheBoard) {
    const std::vector<std::string> start = description_lines();
    ASSERT_GE(start.size(), 3u);
    EXPECT_EQ(start[0], "移動指令");
    // The aim line shows the player's ship position rounded to the nearest whole number, halves
    // away from zero, so x = 12.5 reads as 13.
    const Ship& ship = cirrovane::player(session().state());
    EXPECT_EQ(start[1], "照準 (" + std::to_string(std::lround(ship.x)) + ", " +
                            std::to_string(std::lround(ship.y)) + ")");
    EXPECT_EQ(start[2].rfind("▲0(100/30) ▲1(", 0), 0u) << start[2];

    // The prompt changes as the turn begins; frames that move the ships and
    // their labels change no word.
    begin_turn();
    EXPECT_EQ(description_lines().front(), "行動中");
    const std::vector<std::string> under_way = description_lines();
    for (int frame = 0; frame < 3; ++frame)
        ASSERT_TRUE(clock.ring());
    EXPECT_EQ(description_lines(), under_way);

    // A board over the battle adds its lines.
    ScreenModel screen = game->screen();
    // The board text uses CR LF line ends and ends with one; the expected lines below carry
    // neither the CR nor a trailing empty line.
    screen.battle.board = {"Stage 1 Clear!! +110\r\nAll Bonus +10\r\n", kBoardLeft, kBoardTop,
                           true};
    screen[Widget::BattleArea].spoken_description = describe_battle(screen);
    window().render(screen, MenuStates{});
    const std::vector<std::string> now = description_lines();
    ASSERT_GE(now.size(), 4u);
    EXPECT_EQ(now[now.size() - 2], "Stage 1 Clear!! +110");
    EXPECT_EQ(now.back(), "All Bonus +10");
}

// The controls Tab visits, starting from the one with the focus, once round.
std::vector<std::string> tab_cycle() {
    std::vector<std::string> names;
    QWidget* first = QApplication::focusWidget();
    // Stops when nothing has focus, when focus returns to the first control, or after 40 stops, so
    // a cycle that never comes back cannot loop forever.
    for (QWidget* at = first; at != nullptr && names.size() < 40;) {
        names.push_back(str(at->objectName()));
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == first) break;
    }
    return names;
}

TEST_F(Accessibility, TabReachesEveryControlInReadingOrderAndArrowsChooseTheShell) {
    show();
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    // The shell choice is one stop, entered at the option last focused.
    const auto panel = [](const char* shell) {
        return std::vector<std::string>{"use_booster", "use_repair_kit", shell, "start_over",
                                        "quit"};
    };
    std::vector<std::string> battle{"battle_area"};
    for (const std::string& name : panel("normal_shell"))
        battle.push_back(name);
    EXPECT_EQ(tab_cycle(), battle) << "the window opens with the focus on the battle area";

    // The arrow keys choose a shell through the game.
    widget(Widget::NormalShell)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(session().state().chosen_shell, ShellKind::Swallow);
    EXPECT_TRUE(reader(widget(Widget::SwallowShell))->state().checked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(session().state().chosen_shell, ShellKind::Burst);

    // The refit screen: its buttons column by column, then the panel.
    ScreenModel screen = game->screen();
    // A copy of the screen model with the refit panel shown lets the refit layout be rendered
    // without playing a stage.
    screen[Widget::BattleFrame].shown = false;
    screen[Widget::RefitPanel].shown = true;
    screen[Widget::ConfirmPurchase].shown = true;
    window().render(screen, MenuStates{});
    widget(Widget::BuySwallowShell)->setFocus(Qt::TabFocusReason);
    std::vector<std::string> refit{"buy_swallow_shell", "buy_burst_shell", "buy_booster",
                                   "buy_repair_kit",    "buy_durability",  "buy_fuel",
                                   "buy_speed",         "next_stage",      "buy_power",
                                   "buy_range",         "buy_gun",         "confirm_purchase"};
    // The burst shell, chosen by the arrow keys above, is now the group's Tab stop.
    for (const std::string& name : panel("burst_shell"))
        refit.push_back(name);
    EXPECT_EQ(tab_cycle(), refit);
}

TEST_F(Accessibility, AScreenReaderChoosesAShellAsAClickDoes) {
    // The interface's toggle action chooses the shell as a screen reader would, and the exclusive
    // group then unchecks the normal shell.
    QAccessibleInterface* burst = reader(widget(Widget::BurstShell));
    ASSERT_NE(burst->actionInterface(), nullptr);
    burst->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(session().state().chosen_shell, ShellKind::Burst);
    EXPECT_TRUE(burst->state().checked);
    EXPECT_FALSE(reader(widget(Widget::NormalShell))->state().checked);
}

}  // namespace
}  // namespace cirrovane::desktop::testing
