#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "game_window.h"
#include "look/app_setup.h"
#include "window/battle_area.h"

namespace cirrovane::desktop::testing {
namespace {

using Window = GameWindow;

TEST_F(Window, ControlsStandWhereTheLayoutPutsThem) {
    struct Case {
        const char* name;
        const char* parent;
        QRect geometry;
        QString text;
    } const cases[] = {
        {"battle_frame", "client", {8, 0, 417, 225}, "ステージ 1"},
        {"refit_panel", "client", {8, 64, 417, 161}, "船体改造･強化"},
        {"control_panel", "client", {8, 224, 417, 81}, ""},
        {"battle_area", "battle_frame", {8, 16, 400, 200}, ""},
        {"start_over", "control_panel", {344, 16, 65, 25}, "最初から"},
        {"use_booster", "control_panel", {8, 16, 89, 25}, "ブースター 3"},
        {"next_stage", "refit_panel", {88, 120, 153, 25}, "次のステージへ"},
        {"buy_gun", "refit_panel", {168, 88, 73, 25}, "砲数+1"},
        {"swallow_shell", "control_panel", {112, 48, 73, 12}, "飛燕弾 3"},
        {"burst_shell", "control_panel", {112, 64, 73, 13}, "炸裂弾 3"},
        {"item_description", "refit_panel", {256, 16, 153, 97}, "説明"},
    };
    for (const Case& c : cases) {
        const QWidget* w = find<QWidget>(c.name);
        if (w == nullptr) continue;
        EXPECT_EQ(w->parentWidget()->objectName(), c.parent) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
        QString caption;
        if (auto* box = qobject_cast<const QGroupBox*>(w)) caption = box->title();
        if (auto* button = qobject_cast<const QAbstractButton*>(w)) caption = button->text();
        if (auto* label = qobject_cast<const QLabel*>(w)) caption = label->text();
        EXPECT_EQ(caption, c.text) << c.name;
    }

    // Panel labels sit at their corner and take the size of their text.
    for (const char* name :
         {"order_prompt", "turn_readout", "durability_readout", "score_readout", "guns_readout"}) {
        const auto* label = find<QLabel>(name);
        EXPECT_EQ(label->size(), label->sizeHint()) << name;
    }
    EXPECT_EQ(find<QLabel>("order_prompt")->pos(), QPoint(112, 16));
    EXPECT_EQ(find<QLabel>("guns_readout")->pos(), QPoint(272, 64));
    EXPECT_TRUE(find<QLabel>("item_description")->wordWrap());
    EXPECT_TRUE(find<QLabel>("order_prompt")->alignment() & Qt::AlignHCenter);

    EXPECT_FALSE(shown(Widget::RefitPanel));
    EXPECT_FALSE(shown(Widget::ConfirmPurchase));
    EXPECT_TRUE(shown(Widget::BattleFrame));
}

TEST_F(Window, IsAFixedWindowWithAMenuBarOverA433By313ClientArea) {
    show();
    EXPECT_EQ(window().windowTitle(), "Cirrovane");
    EXPECT_EQ(window().centralWidget()->size(), QSize(433, 313));
    EXPECT_EQ(window().centralWidget()->y(), window().menuBar()->height());
    EXPECT_EQ(window().size(), QSize(433, window().menuBar()->height() + 313));
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    const Qt::WindowFlags flags = window().windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window().windowIcon().isNull());

    const QList<QAction*> menus = window().menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "データ");
    EXPECT_EQ(menus[1]->text(), "速度");
    EXPECT_EQ(menus[2]->text(), "表示");
    // Each item as caption, key and check mark; the captions are the game's
    // own, the keys stand beside them.
    const auto items = [&](int menu) {
        QStringList said;
        for (QAction* a : menus[menu]->menu()->actions()) {
            if (a->isSeparator()) continue;
            const QString keys = a->shortcut().toString();
            said << a->text() + (keys.isEmpty() ? "" : " " + keys) + (a->isChecked() ? "*" : "");
        }
        return said;
    };
    EXPECT_EQ(items(0),
              QStringList({"最初から Ctrl+N", "読　込 Ctrl+O", "保　存 Ctrl+S", "終了 Ctrl+Q"}));
    EXPECT_EQ(items(1), QStringList({"遅", "やや遅", "普通*", "やや速", "速"}));
    EXPECT_EQ(items(2), QStringList({"等倍 Ctrl+0*", "2倍", "3倍", "4倍"}));
}

TEST_F(Window, FontsComeFromTheLayoutInPixelsWithJapaneseFromTheJapaneseFont) {
    const QFont frame = find<QGroupBox>("battle_frame")->font();
    EXPECT_EQ(frame.pixelSize(), 12);
    EXPECT_TRUE(frame.bold());
    EXPECT_EQ(QFontInfo(frame).family(), "IPAPGothic");

    const auto* prompt = find<QLabel>("order_prompt");
    EXPECT_EQ(prompt->font().pixelSize(), 12);
    EXPECT_TRUE(prompt->font().bold());
    EXPECT_EQ(prompt->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // A control in a bold frame keeps the plain default font, and the default
    // font takes Japanese from the Japanese font.
    const QFont plain = find<QPushButton>("buy_swallow_shell")->font();
    EXPECT_FALSE(plain.bold());
    EXPECT_EQ(plain.pixelSize(), 12);
    EXPECT_TRUE(plain.families().contains("IPAPGothic"));
    EXPECT_FALSE(find<QLabel>("durability_readout")->font().bold());
}

TEST_F(Window, ShowsWhatTheScreenChanges) {
    ScreenModel screen = game->screen();
    screen[Widget::BattleFrame].shown = false;
    screen[Widget::RefitPanel].shown = true;
    screen[Widget::ConfirmPurchase].shown = true;
    screen[Widget::TurnReadout].caption = "ターン 12";
    screen[Widget::ItemDescription].caption = "一行目\r\n二行目";
    screen[Widget::SwallowShell].caption = "飛燕弾 0";
    screen[Widget::FuelReadout].tint = Tint::Red;
    window().render(screen, MenuStates{});

    EXPECT_FALSE(shown(Widget::BattleFrame));
    EXPECT_FALSE(shown(Widget::BattleArea)) << "hiding a frame hides what it holds";
    EXPECT_TRUE(shown(Widget::RefitPanel));
    EXPECT_TRUE(shown(Widget::ConfirmPurchase));
    const auto* turn = find<QLabel>("turn_readout");
    EXPECT_EQ(turn->text(), "ターン 12");
    EXPECT_EQ(turn->size(), turn->sizeHint()) << "a label grows with its text";
    EXPECT_EQ(text(Widget::ItemDescription), "一行目\n二行目");
    EXPECT_EQ(text(Widget::SwallowShell), "飛燕弾 0");
    EXPECT_EQ(find<QLabel>("fuel_readout")->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
}

TEST_F(Window, TheGameDecidesTheCheckMarksOfTheSpeedMenu) {
    QAction* fast = find<QAction>("speed_fast");
    fast->trigger();
    EXPECT_EQ(session().state().frame_ms, 10);
    for (QAction* item : find<QMenu>("speed_menu")->actions())
        EXPECT_EQ(item->isChecked(), item == fast) << item->objectName().toStdString();
    // Qt unchecks an item chosen again; the game keeps its speed checked.
    fast->trigger();
    EXPECT_TRUE(fast->isChecked());
}

TEST_F(Window, AShellOptionIsChosenThroughTheGame) {
    // With no swallow shells left the game refuses them: Qt's own check is
    // taken back and the normal shell stays chosen.
    load_game(
        "1\r\n100\r\n30\r\n30\r\n160\r\n1\r\n30\r\n0\r\n3\r\n3\r\n3\r\n0\r\n"
        "0\r\n0\r\n0\r\n0\r\n0\r\n");
    click(Widget::NextStage);
    auto* swallow = find<QRadioButton>("swallow_shell");
    QTest::mouseClick(swallow, Qt::LeftButton, {}, QPoint(5, swallow->height() / 2));
    EXPECT_FALSE(swallow->isChecked());
    EXPECT_TRUE(find<QRadioButton>("normal_shell")->isChecked());
    EXPECT_EQ(session().state().chosen_shell, ShellKind::Normal);

    auto* burst = find<QRadioButton>("burst_shell");
    QTest::mouseClick(burst, Qt::LeftButton, {}, QPoint(5, burst->height() / 2));
    EXPECT_EQ(session().state().chosen_shell, ShellKind::Burst);
    EXPECT_TRUE(burst->isChecked());
    EXPECT_FALSE(find<QRadioButton>("normal_shell")->isChecked());

    // While a turn plays the choice waits, and the options go on showing the
    // game's: Qt's own check is taken back.
    auto* normal = find<QRadioButton>("normal_shell");
    QTest::mouseClick(normal, Qt::LeftButton, {}, QPoint(5, normal->height() / 2));
    EXPECT_EQ(session().state().chosen_shell, ShellKind::Normal);
    begin_turn();
    QTest::mouseClick(burst, Qt::LeftButton, {}, QPoint(5, burst->height() / 2));
    EXPECT_FALSE(burst->isChecked());
    finish_turn();
    EXPECT_TRUE(burst->isChecked());
    EXPECT_EQ(session().state().chosen_shell, ShellKind::Burst);
}

TEST_F(Window, MouseInputReachesTheGameInBattleAreaPixels) {
    show();
    const QPoint here = player();
    // The preview follows the pointer, within the player's reach.
    QTest::mouseMove(window().battle_area(), here + QPoint(10, 5));
    EXPECT_EQ(session().ui().line.x2, here.x() + 10);
    EXPECT_EQ(session().ui().line.y2, here.y() + 5);
    EXPECT_TRUE(session().ui().ghost_shown);

    // Any button gives an order: the move order with the right one, the
    // firing order, which begins the turn, with the middle one.
    click_battle(here + QPoint(20, -3), Qt::RightButton);
    EXPECT_EQ(session().state().phase, Phase::Attack);
    EXPECT_EQ(cirrovane::player(session().state()).dest_x, here.x() + 20);
    EXPECT_EQ(cirrovane::player(session().state()).dest_y, here.y() - 3);
    click_battle(QPoint(399, 0), Qt::MiddleButton);
    EXPECT_TRUE(session().playing());
}

// The battle area as the screen shows it, read back from the window's backing
// store after the event loop has painted it.
class BattleArea : public GameWindow {
  protected:
    void SetUp() override {
        GameWindow::SetUp();
        // A fixed scene: two ships apart from each other, nothing else.
        scene = game->screen();
        BattleAreaModel& battle = scene.battle;
        for (std::size_t s = 0; s < kShipSlots; ++s) {
            battle.ships[s].shown = s <= 1;
            battle.ship_labels[s].shown = false;
        }
        battle.ghost.shown = false;
        place(0, 40, 40);
        place(1, 300, 120);
        // Shown first: a window that comes on the screen shows the game.
        show();
        // The keys start in the battle area; its focus ring and sight would
        // draw over what is measured here.
        widget(Widget::Quit)->setFocus();
        paint();
    }

    void place(std::size_t slot, float left, float top) {
        scene.battle.ships[slot].left = left;
        scene.battle.ships[slot].top = top;
    }

    // Shows the scene and lets the event loop paint it, as between frames.
    void paint() {
        window().render(scene, MenuStates{});
        QTest::qWait(20);
    }

    QImage screen() const {
        // The offscreen platform's screen grab leaves out the scale factor, so a
        // scaled run renders the window instead.
        const QPixmap shot = window().devicePixelRatio() == 1
                                 ? window().screen()->grabWindow(window().winId())
                                 : window().grab();
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Device pixels of the battle area covering its logical rectangle r.
    QRect device(const QImage& shot, const QRect& r) const {
        const QPoint origin = window().battle_area()->mapTo(&window(), r.topLeft());
        const qreal dpr = shot.devicePixelRatio();
        const QPoint a(std::lround(origin.x() * dpr), std::lround(origin.y() * dpr));
        const QPoint b(std::lround((origin.x() + r.width()) * dpr),
                       std::lround((origin.y() + r.height()) * dpr));
        return QRect(a, b - QPoint(1, 1));
    }

    // Checks that the screen shows the picture crisply at (left, top): at a
    // whole scale each picture pixel is a solid block; at any scale no colour
    // appears that the picture does not hold.
    void expect_picture_at(const QImage& shot, Picture which, QPoint at) {
        const QImage picture =
            game->pictures().pixmap(which).toImage().convertToFormat(QImage::Format_RGB32);
        const qreal dpr = shot.devicePixelRatio();
        std::set<QRgb> palette;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                palette.insert(picture.pixel(x, y));
        const bool whole = dpr == std::floor(dpr);
        int wrong = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRect block = device(shot, QRect(at + QPoint(x, y), QSize(1, 1)));
                for (int dy = block.top(); dy <= block.bottom(); ++dy) {
                    for (int dx = block.left(); dx <= block.right(); ++dx) {
                        const QRgb seen = shot.pixel(dx, dy);
                        if (whole ? seen != picture.pixel(x, y) : !palette.count(seen)) ++wrong;
                    }
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "picture " << index_of(which) << " at " << at.x() << "," << at.y()
                            << " scale " << dpr;
    }

    int count(const QImage& shot, const QRect& r, QRgb colour) const {
        const QRect d = device(shot, r);
        int n = 0;
        for (int y = d.top(); y <= d.bottom(); ++y)
            for (int x = d.left(); x <= d.right(); ++x)
                n += shot.pixel(x, y) == colour;
        return n;
    }

    int all(const QImage& shot, const QRect& r) const {
        return device(shot, r).width() * device(shot, r).height();
    }

    static constexpr QRgb kSky = qRgb(224, 240, 255);
    ScreenModel scene;
};

TEST_F(BattleArea, PaintsTheSkyAndTheShipsWhereTheScreenPutsThem) {
    const QImage shot = screen();
    const QRect corner(0, 0, 30, 30);
    EXPECT_EQ(count(shot, corner, kSky), all(shot, corner));
    expect_picture_at(shot, scene.battle.ships[0].picture, {40, 40});
    expect_picture_at(shot, scene.battle.ships[1].picture, {300, 120});
}

TEST_F(BattleArea, AMoveRepaintsBothTheOldAndTheNewPlace) {
    place(0, 100, 150);
    Sprite& shell = scene.battle.shells[3];
    shell.shown = true;
    shell.left = 200;
    shell.top = 20;
    paint();
    const QImage shot = screen();
    const QRect old_place(40, 40, 16, 16);
    EXPECT_EQ(count(shot, old_place, kSky), all(shot, old_place))
        << "no trace is left where the ship was";
    expect_picture_at(shot, scene.battle.ships[0].picture, {100, 150});
    expect_picture_at(shot, Picture::Shell, {200, 20});
}

TEST_F(BattleArea, LabelsAndTheLineAreDrawnInTheirColours) {
    scene.battle.preview = {20, 180, 380, 180, Tint::Red};
    scene.battle.board = {"Stage 1 Clear!! +110\r\nAll Bonus +10\r\n", kBoardLeft, kBoardTop, true};
    paint();
    const QImage shot = screen();
    const qreal dpr = shot.devicePixelRatio();
    EXPECT_GE(count(shot, {20, 178, 360, 4}, qRgb(255, 0, 0)),
              std::lround(360 * 2 * dpr * dpr) * 9 / 10);
    // The board's lines stack below its top-left corner at (160, 96).
    EXPECT_GT(count(shot, {160, 96, 200, 16}, qRgb(0, 0, 0)), 0);
    EXPECT_GT(count(shot, {160, 112, 200, 16}, qRgb(0, 0, 0)), 0);
    EXPECT_EQ(count(shot, {150, 86, 10, 60}, qRgb(0, 0, 0)), 0) << "nothing left of the board";
}

// A new game whose flagship stands on the player's very point, and an escort
// beside them.
class Overlapping : public GameWindow {
  protected:
    void SetUp() override {
        const std::vector<float> fleet =
            cirrovane::testing::stage_one_fleet(200, 100, 200, 100, 204, 104);
        random.draws.assign(fleet.begin(), fleet.end());
        GameWindow::SetUp();
        // Away from the battle area, whose sight would cover the ship.
        widget(Widget::Quit)->setFocus();
        show();
        QTest::qWait(20);
    }
};

TEST_F(Overlapping, ThePlayersShipIsDrawnOnTopOfAnEnemyOnItsPoint) {
    const BattleAreaModel& battle = game->screen().battle;
    ASSERT_EQ(battle.ships[0].left, battle.ships[1].left);
    ASSERT_EQ(battle.ships[0].top, battle.ships[1].top);
    const QImage shot = window()
                            .screen()
                            ->grabWindow(window().winId())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const QImage player =
        game->pictures().pixmap(Picture::Player).toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = window().battle_area()->mapTo(
        &window(),
        QPoint(static_cast<int>(battle.ships[0].left), static_cast<int>(battle.ships[0].top)));
    EXPECT_EQ(shot.copy(QRect(at, player.size())), player);
    // Each label readable: none covers another.
    const auto box = [&battle](std::size_t s) {
        const PlacedText& label = battle.ship_labels[s];
        return QRectF(label.left, label.top, label_width(label.text), kLabelHeight);
    };
    EXPECT_FALSE(box(0).intersects(box(1)));
    EXPECT_FALSE(box(0).intersects(box(2)));
    EXPECT_FALSE(box(1).intersects(box(2)));
}

// Fleets as they start on every seed, as the battle area paints them: a new
// game (two enemies), and a game set out at stage 30 (five). No label is
// painted more than a label's height from the top of its ship's picture.
TEST_F(Window, LabelsArePaintedWithinALabelsHeightOfTheirShipsAtEveryStart) {
    const auto farthest_label = [this] {
        std::array<std::optional<int>, kShipSlots> ship_top, label_top;
        for (const DrawItem& item : window().battle_area()->drawn().items) {
            for (int s = 0; s < kShipSlots; ++s) {
                const auto slot = static_cast<std::size_t>(s);
                if (item.key == ship_key(s)) ship_top[slot] = std::get<DrawPicture>(item.shape).top;
                if (item.key == label_key(s)) label_top[slot] = std::get<DrawText>(item.shape).top;
            }
        }
        int farthest = 0;
        for (std::size_t s = 0; s < kShipSlots; ++s)
            if (ship_top[s] && label_top[s])
                farthest = std::max(farthest, std::abs(*label_top[s] - *ship_top[s]));
        return farthest;
    };
    QFile save("spdata.txt");
    ASSERT_TRUE(save.open(QIODevice::WriteOnly));
    save.write(
        "30\r\n250\r\n45\r\n35\r\n200\r\n3\r\n12\r\n4\r\n0\r\n10\r\n2\r\n1234\r\n"
        "6\r\n5\r\n1\r\n8\r\n9\r\n");
    save.close();
    constexpr int kSeeds = 250;
    for (const int stage : {1, 30}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        int farthest = 0, farthest_seed = 0, starts_beyond = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            random.use_fallback_seed(static_cast<std::uint64_t>(seed));
            if (stage == 1) {
                game->live().choose(MenuItem::StartOver);
            } else {
                game->live().choose(MenuItem::Load);
                game->live().answer(true);
                game->live().press(Widget::NextStage);
            }
            ASSERT_EQ(session().state().stage, stage);
            const int far = farthest_label();
            if (far > kLabelHeight) ++starts_beyond;
            if (far > farthest) farthest = far, farthest_seed = seed;
        }
        EXPECT_LE(farthest, kLabelHeight) << "seed " << farthest_seed << "; " << starts_beyond
                                          << " of " << kSeeds << " starts beyond";
    }
}

// The presentation keeps labels apart by a box it takes without fonts; the
// window's own font must draw every label within it.
TEST(LabelFont, DrawsEveryLabelWithinTheBoxThePresentationKeepsFree) {
    const QFontMetrics metrics(font_for(TextStyle{}));
    EXPECT_LE(metrics.lineSpacing(), kLabelHeight);
    for (const char* label : {"▲0(100/30)", "▲1(9999/999)", "5(-12/25)", "3(0/0)"})
        EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(label)), label_width(label)) << label;
}

}  // namespace
}  // namespace cirrovane::desktop::testing
