#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "host/qt_host.h"

namespace cirrovane::desktop {
namespace {

// What the next message box showed, answered from inside its own event loop
// by `answer`.
struct BoxSeen {
    QString title, text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString default_button;
    QWidget* parent = nullptr;

    void expect_next(const std::function<void(QMessageBox&)>& answer) {
        QTimer::singleShot(0, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            parent = box->parentWidget();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            buttons.sort();
            if (box->defaultButton() != nullptr) default_button = box->defaultButton()->text();
            answer(*box);
        });
    }
};

void press(QMessageBox& box, QMessageBox::StandardButton button) { box.button(button)->click(); }

TEST(MessageBoxes, AskInJapaneseOverTheWindowAndReturnTheAnswer) {
    QWidget window;
    QtHost host(&window);
    const QStringList yes_no{"いいえ(&N)", "はい(&Y)"};
    struct Case {
        const char* how;
        std::function<void(QMessageBox&)> answer;
        bool yes;
    } const cases[] = {
        {"Yes", [](QMessageBox& b) { press(b, QMessageBox::Yes); }, true},
        {"No", [](QMessageBox& b) { press(b, QMessageBox::No); }, false},
        {"Enter takes the default", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); },
         true},
        {"Escape is the cautious answer",
         [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false},
    };
    for (const Case& c : cases) {
        BoxSeen seen;
        seen.expect_next(c.answer);
        EXPECT_EQ(host.ask({"一行目\r\n二行目", "データ保存", MessageIcon::Question}), c.yes)
            << c.how;
        EXPECT_EQ(seen.title, "データ保存");
        EXPECT_EQ(seen.text, "一行目\n二行目");
        EXPECT_EQ(seen.buttons, yes_no);
        EXPECT_EQ(seen.default_button, "はい(&Y)");
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.parent, &window);
    }
}

TEST(MessageBoxes, TellWithAnOkButtonAndTheIconAsked) {
    QWidget window;
    QtHost host(&window);
    struct Case {
        MessageIcon icon;
        QMessageBox::Icon shown;
    } const cases[] = {
        {MessageIcon::Warning, QMessageBox::Warning},
        {MessageIcon::Error, QMessageBox::Critical},
        {MessageIcon::None, QMessageBox::NoIcon},
    };
    for (const Case& c : cases) {
        BoxSeen seen;
        seen.expect_next([](QMessageBox& b) { press(b, QMessageBox::Ok); });
        host.tell({"保存は強化画面でのみ可能です", "Caution", c.icon});
        EXPECT_EQ(seen.title, "Caution");
        EXPECT_EQ(seen.buttons, QStringList{"OK"});
        EXPECT_EQ(seen.icon, c.shown);
    }
}

TEST(Leaving, TheWindowClosesOnceTheInputThatAskedHasBeenHandled) {
    QWidget window;
    window.show();
    QtHost host(&window);
    host.quit();
    EXPECT_TRUE(window.isVisible()) << "the input is handled to its end first";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
}

}  // namespace
}  // namespace cirrovane::desktop
