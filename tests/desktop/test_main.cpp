#include <gtest/gtest.h>

#include <QApplication>

#include "look/app_setup.h"

// The widgets need an application, set up as the game sets up its own.
int main(int argc, char** argv) {
    // Without a display, as when the tests are listed at build time, the
    // offscreen platform still draws everything.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cirrovane::desktop::prepare_application(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
