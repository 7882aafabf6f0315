// The sheet tests paint text, which needs a QGuiApplication; they run on
// Qt's offscreen platform unless one is chosen (on Windows on the real one:
// the cross-built Qt has no offscreen plugin).

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
#ifndef _WIN32
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
