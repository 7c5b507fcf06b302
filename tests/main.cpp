#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const platform::Application application("window_tests", "");
    return RUN_ALL_TESTS();
}
