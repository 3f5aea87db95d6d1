/*
 * Tests for MessageBoxes, which shows a game's message over a window and returns once the box is
 * up, without waiting for an answer. Each answer comes back later through the callback given at
 * construction. BoxedWindow ties a window, that callback and the list of answers it gathered
 * together. Each test shows a MessageBox, gets the live QMessageBox from box_up(), and answers it
 * by click, key, close or withdrawal. It then checks what reached the callback and that box_up()
 * is null again.
 */
#include "window/message_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

namespace cirrovane::desktop {
namespace {

// A window with the game's boxes over it, and the answers they gave.
struct BoxedWindow {
    QWidget window;
    std::vector<bool> answers;
    // Declared after window and answers, so it is built after both and destroyed before them; the
    // lambda appends each answer in the order given.
    MessageBoxes boxes{&window, [this](bool yes) { answers.push_back(yes); }};

    QMessageBox& up() {
        // EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
        // returning void.
        QMessageBox* box = boxes.box_up();
        EXPECT_NE(box, nullptr);
        return *box;
    }
};

void press(QMessageBox& box, QMessageBox::StandardButton button) { box.button(button)->click(); }

QStringList button_texts(const QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* b : box.buttons())
        texts << b->text();
    // Sorted so the check ignores the order Qt lays the buttons out in; by code unit い sorts
    // before は, hence いいえ(&N) first.
    texts.sort();
    return texts;
}

TEST(MessageBoxes, AQuestionIsUpInJapaneseOverTheWindowAtOnceAndGivesItsAnswerBack) {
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
        {"so is closing it", [](QMessageBox& b) { b.close(); }, false},
        // The buttons' own keys, はい(&Y) and いいえ(&N), without Alt.
        {"Y", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Y); }, true},
        {"N", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_N); }, false},
        {"Shift+Y", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Y, Qt::ShiftModifier); },
         true},
    };
    for (const Case& c : cases) {
        BoxedWindow w;
        w.window.show();
        // The true last argument asks for Yes and No; a CRLF in the game's text reaches the box as
        // a single newline, as checked below.
        const MessageBox question{"一行目\r\n二行目", "データ保存", MessageIcon::Question, true};
        w.boxes.show(question);
        // Up as soon as show() returns: nothing waited for the answer.
        QMessageBox& box = w.up();
        EXPECT_TRUE(box.isVisible()) << c.how;
        EXPECT_TRUE(w.answers.empty()) << c.how;
        // Window-modal with the game window as parent: it blocks input to that window only, which
        // is why show() could return at once.
        EXPECT_EQ(box.windowModality(), Qt::WindowModal);
        EXPECT_EQ(box.parentWidget(), &w.window);
        EXPECT_EQ(box.windowTitle(), "データ保存");
        EXPECT_EQ(box.text(), "一行目\n二行目");
        EXPECT_EQ(button_texts(box), QStringList({"いいえ(&N)", "はい(&Y)"}));
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.defaultButton()->text(), "はい(&Y)");
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        // The same box shown again is the one already up.
        w.boxes.show(question);
        EXPECT_EQ(w.boxes.box_up(), &box);

        c.answer(box);
        // A button's key presses it as a click does, a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.answers.empty(); })) << c.how;
        EXPECT_EQ(w.answers, std::vector<bool>{c.yes}) << c.how;
        EXPECT_EQ(w.boxes.box_up(), nullptr) << c.how;
    }
}

TEST(MessageBoxes, AMessageHasAnOkButtonAndTheIconAsked) {
    struct Case {
        MessageIcon icon;
        QMessageBox::Icon shown;
    } const cases[] = {
        {MessageIcon::Warning, QMessageBox::Warning},
        {MessageIcon::Error, QMessageBox::Critical},
        {MessageIcon::None, QMessageBox::NoIcon},
    };
    for (const Case& c : cases) {
        BoxedWindow w;
        // The window is never shown here; pressing OK still yields exactly one answer, whatever
        // its value.
        w.boxes.show(MessageBox{"保存は強化画面でのみ可能です", "Caution", c.icon});
        QMessageBox& box = w.up();
        EXPECT_EQ(box.windowTitle(), "Caution");
        EXPECT_EQ(button_texts(box), QStringList{"OK"});
        EXPECT_EQ(box.icon(), c.shown);
        press(box, QMessageBox::Ok);
        EXPECT_EQ(w.answers.size(), 1u);
    }
}

// OK has no key of its own: Y and N leave a message up.
TEST(MessageBoxes, EnterOrEscapeClosesAMessageAndYOrNDoesNot) {
    for (const Qt::Key key : {Qt::Key_Y, Qt::Key_N, Qt::Key_Return, Qt::Key_Escape}) {
        BoxedWindow w;
        w.window.show();
        w.boxes.show(MessageBox{"保存は強化画面でのみ可能です", "Caution", MessageIcon::Warning});
        QMessageBox& box = w.up();
        // A QPointer turns null if the button is destroyed by the key, so the isDown() check below
        // stays valid.
        const QPointer<QAbstractButton> ok = box.button(QMessageBox::Ok);
        QTest::keyClick(&box, key);
        // A button's own key holds it down at once, and clicks it a moment later.
        const bool pressed = !w.answers.empty() || (ok != nullptr && ok->isDown());
        EXPECT_EQ(pressed, key == Qt::Key_Return || key == Qt::Key_Escape) << key;
    }
}

// A key held down in a box: its repeats, to the box or its button, answer
// nothing.
TEST(MessageBoxes, TheRepeatsOfAHeldKeyAnswerNothing) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Y, Qt::Key_N, Qt::Key_Escape}) {
        BoxedWindow w;
        w.window.show();
        w.boxes.show(MessageBox{"読込みますか?", "データ読込", MessageIcon::Question, true});
        QMessageBox& box = w.up();
        for (QObject* to :
             {static_cast<QObject*>(&box), static_cast<QObject*>(box.button(QMessageBox::Yes))}) {
            // The final true marks the event as an auto-repeat.
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(to, &repeat);
        }
        const bool pressed = !w.answers.empty() || box.button(QMessageBox::Yes)->isDown() ||
                             box.button(QMessageBox::No)->isDown();
        EXPECT_FALSE(pressed) << key;
    }
}

TEST(MessageBoxes, ABoxTheGameNoLongerHasComesDownWithoutAnAnswer) {
    BoxedWindow w;
    w.boxes.show(MessageBox{"読込みますか?", "データ読込", MessageIcon::Question, true});
    QPointer<QMessageBox> box = &w.up();
    // Passing no box withdraws the one up; deleting it or only hiding it both pass.
    w.boxes.show(std::nullopt);
    EXPECT_EQ(w.boxes.box_up(), nullptr);
    EXPECT_TRUE(box == nullptr || !box->isVisible());
    EXPECT_TRUE(w.answers.empty());
}

}  // namespace
}  // namespace cirrovane::desktop
