#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdlib>

#include "platform/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    clearenv();  // or the caller's scale, theme and fonts would reach the window
    qputenv("LANG", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const platform::Application application("window_tests", "");
    return RUN_ALL_TESTS();
}
