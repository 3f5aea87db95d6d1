#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/battle_view.h"
#include "platform/form_view.h"
#include "platform/qt_services.h"
#include "refit/refit_screen.h"
#include "window/main_window.h"
#include "window/readouts.h"

namespace cirrovane::platform {
namespace {

// Text as a failure message can show it.
std::string str(const QString& s) { return s.toStdString(); }

// The real window over the real rules, loaded as the game starts, read the way
// a screen reader reads it.
class Accessibility : public ::testing::Test {
  protected:
    void SetUp() override {
        build_form(form);
        view = std::make_unique<FormView>(form, services);
        view->load();
    }

    QWidget* widget(const char* name) const {
        auto* w = view->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static QAccessibleInterface* reader(QObject* object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(face, nullptr);
        return face;
    }

    static std::string said(QObject* object, QAccessible::Text what) {
        QAccessibleInterface* face = reader(object);
        return face == nullptr ? std::string() : str(face->text(what));
    }

    std::string name_of(const char* widget_name) const {
        QWidget* w = widget(widget_name);
        return w == nullptr ? std::string() : said(w, QAccessible::Name);
    }

    std::vector<std::string> description_lines() const {
        std::vector<std::string> lines;
        for (const QString& line :
             reader(view->battle_view())->text(QAccessible::Description).split('\n'))
            lines.push_back(str(line));
        return lines;
    }

    QtServices services;
    Form1 form{services};
    std::unique_ptr<FormView> view;
};

TEST_F(Accessibility, EveryControlHasANameAndARole) {
    struct Case {
        const char* widget;
        std::string name;
        QAccessible::Role role;
    } const cases[] = {
        {"sky", "ステージ 1", QAccessible::Grouping},
        {"Frame2", "操作パネル", QAccessible::Grouping},
        {"shipablup", "船体改造･強化", QAccessible::Grouping},
        {"Picture1", "戦闘空域", QAccessible::Canvas},
        {"boostuse", "ブースター 3", QAccessible::Button},
        {"hienup", "飛燕弾+1", QAccessible::Button},
        {"shipablup_close", "次のステージへ", QAccessible::Button},
        {"game_endbutton", "終了", QAccessible::Button},
        {"bullet(0)", "通常弾", QAccessible::RadioButton},
        {"bullet(2)", "炸裂弾 3", QAccessible::RadioButton},
        {"Label1", "移動指令", QAccessible::StaticText},
        {"view_hp", "耐久 100", QAccessible::StaticText},
        {"enhanscap", "説明", QAccessible::StaticText},
    };
    for (const Case& c : cases) {
        QWidget* w = widget(c.widget);
        if (w == nullptr) continue;
        EXPECT_EQ(said(w, QAccessible::Name), c.name) << c.widget;
        EXPECT_EQ(reader(w)->role(), c.role) << c.widget;
    }
    EXPECT_TRUE(reader(widget("bullet(0)"))->state().checked);
    EXPECT_FALSE(reader(widget("bullet(2)"))->state().checked);

    // None of the game's controls goes unnamed.
    for (QWidget* w : view->centralWidget()->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
            qobject_cast<QGroupBox*>(w) || qobject_cast<BattleView*>(w)) {
            EXPECT_FALSE(said(w, QAccessible::Name).empty()) << str(w->objectName());
        }
    }

    // The menus, their items and the speed menu's check mark.
    QAccessibleInterface* bar = reader(view->menuBar());
    ASSERT_EQ(bar->childCount(), 2);
    EXPECT_EQ(str(bar->child(0)->text(QAccessible::Name)), "データ");
    EXPECT_EQ(str(bar->child(1)->text(QAccessible::Name)), "速度");
    QAccessibleInterface* data = reader(view->findChild<QMenu*>("dat"));
    ASSERT_EQ(data->childCount(), 3);
    EXPECT_EQ(str(data->child(2)->text(QAccessible::Name)), "保　存");
    QAccessibleInterface* speed = reader(view->findChild<QMenu*>("sokudo"));
    ASSERT_EQ(speed->childCount(), 5);
    EXPECT_EQ(str(speed->child(2)->text(QAccessible::Name)), "普通");
    EXPECT_TRUE(speed->child(2)->state().checked);
    EXPECT_FALSE(speed->child(4)->state().checked);
}

TEST_F(Accessibility, LabelsReadTheirCaptionsAsLinesAndAreNamedWhenEmpty) {
    struct Case {
        std::string caption;
        std::string name;
    } const cases[] = {
        {"炸裂弾購入\r\n価格100\r\n周囲にも", "炸裂弾購入\n価格100\n周囲にも"},
        {"", "改造の説明"},
        {"説明", "説明"},
    };
    for (const Case& c : cases) {
        view->dispatch([&] { form.ui.enhanscap.caption = c.caption; });
        EXPECT_EQ(name_of("enhanscap"), c.name) << c.caption;
    }

    // A purchase empties the description; a readout in red warns in words too.
    view->dispatch([&] {
        sakuup_click(form);
        kettei_click(form);
    });
    EXPECT_EQ(name_of("enhanscap"), "改造の説明");
    QWidget* fuel = widget("view_fuel");
    EXPECT_EQ(said(fuel, QAccessible::Description), "");
    view->dispatch([&] {
        form.st.fuel[0] = 5;
        show_status(form);
    });
    EXPECT_EQ(said(fuel, QAccessible::Name), "燃料 5");
    EXPECT_EQ(said(fuel, QAccessible::Description), "警告");
}

TEST_F(Accessibility, TheBattleAreaDescribesTheOrderTheShipsAndTheBoard) {
    const std::vector<std::string> start = description_lines();
    ASSERT_EQ(start.size(), 2u);
    EXPECT_EQ(start[0], "移動指令");
    EXPECT_EQ(start[1].rfind("▲0(100/30) ▲1(", 0), 0u) << start[1];

    // Frames of a turn move the ships and their labels without changing a word.
    for (int step = 1; step <= 3; ++step) {
        view->dispatch([&] {
            for (int s = 0; s <= 5; ++s) {
                form.ui.ship(s).left += 1;
                form.ui.shipno2(s).left += 1;
            }
            form.sys.pause(0);
        });
    }
    EXPECT_EQ(description_lines(), start);

    // A new order, a hit, a ship lost and the board.
    view->dispatch([&] {
        form.ui.Label1.caption = "攻撃指令";
        form.st.dmg[0] = 40;
        show_ship_labels(form);
        form.ui.shipno2(1).visible = false;
        form.ui.gameover.caption = "Stage 1 Clear!! +110\r\nAll Bonus +10\r\n";
        form.ui.gameover.visible = true;
    });
    const std::vector<std::string> now = description_lines();
    ASSERT_EQ(now.size(), 4u);
    EXPECT_EQ(now[0], "攻撃指令");
    EXPECT_EQ(now[1].rfind("▲0(60/30) 2(", 0), 0u) << now[1];
    EXPECT_EQ(now[2], "Stage 1 Clear!! +110");
    EXPECT_EQ(now[3], "All Bonus +10");

    // The prompt alone changes at a pause in the middle of a turn.
    view->dispatch([&] {
        form.ui.Label1.caption = "行動中";
        form.sys.pause(0);
        EXPECT_EQ(description_lines().front(), "行動中");
    });
}

// The controls Tab visits, starting from the one with the focus, once round.
std::vector<std::string> tab_cycle() {
    std::vector<std::string> names;
    QWidget* first = QApplication::focusWidget();
    for (QWidget* at = first; at != nullptr && names.size() < 40;) {
        names.push_back(str(at->objectName()));
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == first) break;
    }
    return names;
}

TEST_F(Accessibility, TabReachesEveryControlInReadingOrderAndArrowsChooseTheShell) {
    view->show();
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    // The shell choice is one stop, entered at the option last focused.
    const auto panel = [](const char* shell) {
        return std::vector<std::string>{"boostuse", "repairkit", shell, "restartbutton",
                                        "game_endbutton"};
    };
    std::vector<std::string> battle = panel("bullet(0)");
    battle.push_back("Picture1");
    EXPECT_EQ(tab_cycle(), battle) << "the window opens with the focus on the first button";

    // The arrow keys choose a shell through the model, which refuses one that
    // has run out.
    widget("bullet(0)")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(form.st.bullet_kind, 1);
    EXPECT_TRUE(reader(widget("bullet(1)"))->state().checked);
    form.st.ammo[2] = 0;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(form.st.bullet_kind, 0);
    for (int i = 0; i <= 2; ++i) {
        auto* option = view->findChild<QAbstractButton*>(QStringLiteral("bullet(%1)").arg(i));
        EXPECT_EQ(option->isChecked(), i == 0) << i;
    }

    // The refit screen: its buttons column by column, then the panel.
    view->dispatch([&] {
        form.ui.sky.visible = false;
        form.ui.shipablup.visible = true;
        hpup_click(form);
    });
    widget("hienup")->setFocus(Qt::TabFocusReason);
    std::vector<std::string> refit{"hienup", "sakuup", "boostup", "repkitup",
                                   "hpup",   "fuelup", "spdup",   "shipablup_close",
                                   "powup",  "rngup",  "gunup",   "kettei"};
    for (const std::string& name : panel("bullet(2)"))
        refit.push_back(name);
    EXPECT_EQ(tab_cycle(), refit);
}

}  // namespace
}  // namespace cirrovane::platform
