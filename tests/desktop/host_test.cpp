/*
 * Checks that QtHost::quit defers closing the window: right after the call it stays visible, and
 * it hides only once the event loop runs.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "host/qt_host.h"

namespace cirrovane::desktop {
namespace {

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
