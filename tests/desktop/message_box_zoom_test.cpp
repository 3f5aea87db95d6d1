#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "look/message_box_zoom.h"

namespace cirrovane::desktop {
namespace {

// A question box as the game asks it, at a zoom, shown and laid out.
struct ShownBox {
    explicit ShownBox(int zoom, const char* text = "保存しますか?")
        : box(QMessageBox::Question, "データ保存", text, QMessageBox::Yes | QMessageBox::No) {
        zoom_message_box(box, zoom);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
    QSize icon() const {
        const auto* label = box.findChild<QLabel*>("qt_msgboxex_icon_label");
        EXPECT_NE(label, nullptr);
        return label != nullptr ? label->pixmap().deviceIndependentSize().toSize() : QSize();
    }
    QSize button() const { return box.button(QMessageBox::Yes)->size(); }
    QSize text() const {
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        EXPECT_NE(label, nullptr);
        return label != nullptr ? label->size() : QSize();
    }

    QMessageBox box;
};

// Within a pixel of twice as large.
void expect_twice(QSize at_two, QSize at_one, const char* what) {
    EXPECT_NEAR(at_two.width(), 2 * at_one.width(), 1) << what;
    EXPECT_NEAR(at_two.height(), 2 * at_one.height(), 1) << what;
}

TEST(MessageBoxZoom, AtTwiceTheSizeTheIconTheButtonsAndTheMarginsAreTwiceAsLarge) {
    const ShownBox one(1), two(2);
    ASSERT_FALSE(one.icon().isEmpty());
    expect_twice(two.icon(), one.icon(), "the icon");
    expect_twice(two.button(), one.button(), "a button");
    const QMargins margins = one.box.layout()->contentsMargins();
    EXPECT_EQ(two.box.layout()->contentsMargins(), margins * 2);
    EXPECT_EQ(two.box.font().pixelSize(), 2 * one.box.font().pixelSize());
    EXPECT_EQ(two.box.icon(), QMessageBox::Question) << "still a question to assistive technology";
    // The text still fits beside the icon: the box grew with it.
    EXPECT_GE(two.box.width(), 2 * one.box.width() - 2);
}

// Text that takes one line at 1× takes one line, three times as wide and as
// high, at 3×: the box is not squeezed narrower than the text at that size.
TEST(MessageBoxZoom, TheTextWrapsWhereItWouldAt1) {
    const char* text = "セーブデータ spdata.txt が見つかりません";
    const ShownBox one(1, text), three(3, text);
    EXPECT_NEAR(three.text().height(), 3 * one.text().height(), 3);
    EXPECT_NEAR(three.text().width(), 3 * one.text().width(), 6);
}

}  // namespace
}  // namespace cirrovane::desktop
