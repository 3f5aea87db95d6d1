#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "look/app_setup.h"

// The widgets need an application, set up as the game sets up its own.
int main(int argc, char** argv) {
    // Without a display, as when the tests are listed at build time, the
    // offscreen platform still draws everything.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window remembers its zoom in the user's settings: the tests keep
    // theirs in a folder of their own, set before anything reads it, and never
    // touch the player's.
    QTemporaryDir settings;
    if (!settings.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    cirrovane::desktop::prepare_application(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
