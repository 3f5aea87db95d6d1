// The yardstick for the game's start: a bare Qt window with the same kinds and
// numbers of widgets as the game's, in the same style and fonts, and nothing
// else: no game, no rules, no pictures. Whatever the game takes
// beyond this window to start is the game's own cost.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>

#include "first_paint.h"

namespace {

// Stands where the game paints its battle area.
class BattleArea : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // Paints the same picture on every call: the whole area filled, a 2-pixel red line, a 16 by 16
    // square centred on the line's start at (40, 100), and a "0" just right of the square.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(224, 240, 255));
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(40, 100, 200, 60);
        p.fillRect(32, 92, 16, 16, QColor(96, 128, 176));
        p.drawText(53, 92, QStringLiteral("0"));
    }
};

// A bold 12-pixel font of the one family, set on the two group boxes so that their titles differ
// from the application font.
QFont bold_gothic() {
    QFont f;
    f.setFamilies({QStringLiteral("IPAPGothic")});
    f.setPixelSize(12);
    f.setBold(true);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The style and font are set before any widget is made, so that every widget is built with
    // them.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font = QApplication::font();
    // The default family stays first, and IPAPGothic follows it for the characters the default
    // lacks.
    font.setFamilies({font.family(), QStringLiteral("IPAPGothic")});
    font.setPixelSize(12);
    QApplication::setFont(font);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* data = window.menuBar()->addMenu(QStringLiteral("データ"));
    for (const char* item : {"最初から", "読　込", "保　存"})
        data->addAction(QString::fromUtf8(item));
    QMenu* speed = window.menuBar()->addMenu(QStringLiteral("速度"));
    for (const char* item : {"遅", "やや遅", "普通", "やや速", "速"})
        speed->addAction(QString::fromUtf8(item))->setCheckable(true);

    auto* client = new QWidget(&window);
    // Every box, button and label below is placed by fixed geometry inside this fixed 433 by 313
    // area; none uses a layout.
    client->setFixedSize(433, 313);
    window.setCentralWidget(client);

    auto* battle_frame = new QGroupBox(QStringLiteral("ステージ 1"), client);
    battle_frame->setFont(bold_gothic());
    battle_frame->setGeometry(8, 0, 417, 225);
    auto* area = new BattleArea(battle_frame);
    area->setGeometry(8, 16, 400, 200);

    // Hidden, as the game's refit frame is at the start.
    auto* refit = new QGroupBox(QStringLiteral("船体改造･強化"), client);
    refit->setFont(bold_gothic());
    refit->setGeometry(8, 64, 417, 161);
    refit->hide();

    auto* panel = new QGroupBox(client);
    panel->setGeometry(8, 224, 417, 81);

    const char* const refit_captions[] = {"飛燕弾+1", "炸裂弾+1", "ブースター", "修理キット",
                                          "耐久+50",  "燃料+20",  "船速+5",     "次のステージへ",
                                          "威力+5",   "射程+20",  "砲数+1",     "決定"};
    int i = 0;
    for (const char* caption : refit_captions) {
        auto* b = new QPushButton(QString::fromUtf8(caption), refit);
        // Three columns of four, filled column by column: for example, i = 7 gives column 1 and
        // row 3, at x = 88 and y = 120.
        b->setGeometry(8 + 80 * (i / 4), 24 + 32 * (i % 4), 73, 25);
        ++i;
    }
    const char* const panel_captions[] = {"ブースター 0", "修理キット 0", "最初から", "終了"};
    i = 0;
    for (const char* caption : panel_captions) {
        auto* b = new QPushButton(QString::fromUtf8(caption), panel);
        // The first two buttons are in the left column at x = 8, 89 wide; the last two are at x =
        // 344, 65 wide. i % 2 picks the row, so i = 3 sits at (344, 48).
        b->setGeometry(i < 2 ? 8 : 344, 16 + 32 * (i % 2), i < 2 ? 89 : 65, 25);
        ++i;
    }

    const char* const label_captions[] = {"移動指令", "ターン 1", "耐久 100/100",
                                          "燃料 30",  "船速 30",  "得点 0",
                                          "威力 30",  "射程 160", "砲数 1"};
    i = 0;
    for (const char* caption : label_captions) {
        auto* l = new QLabel(QString::fromUtf8(caption), panel);
        // The +4 keeps the left operand of % from being negative when i is 0, which puts label 0
        // at (112, 64). The others fill two columns of four, so i = 6 sits at (272, 32).
        l->move(i == 0 ? 112 : 200 + 72 * ((i - 1) / 4), 16 + 16 * ((i - 1 + 4) % 4));
        // Only move() places the label, so adjustSize gives it the size of its text.
        l->adjustSize();
        ++i;
    }
    auto* description = new QLabel(QStringLiteral("説明"), refit);
    description->setWordWrap(true);
    // The description sits to the right of the refit buttons, whose last column ends at x = 241.
    description->setGeometry(256, 16, 153, 97);

    const char* const radio_captions[] = {"通常弾", "飛燕弾 0", "炸裂弾 0"};
    i = 0;
    for (const char* caption : radio_captions) {
        auto* r = new QRadioButton(QString::fromUtf8(caption), panel);
        r->setGeometry(112, 32 + 16 * i, 73, 13);
        // All three buttons share the panel as parent, so Qt's auto-exclusive radio buttons make
        // them one group, and only the first starts checked.
        r->setChecked(i == 0);
        ++i;
    }

    // This runs only when the variable is set and non-empty, and before show, while the window has
    // not yet been drawn.
    if (!qEnvironmentVariableIsEmpty("CIRROVANE_REPORT_FIRST_PAINT"))
        cirrovane::desktop::report_first_paint(window);
    window.show();
    return QApplication::exec();
}
