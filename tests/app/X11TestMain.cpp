#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

// The suites that need what only a real X display gives (the primary selection, the
// AT-SPI bridge, a screen to read); CTest runs them in a session of their own (x11-session.sh).
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    if (QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr, "the %s platform is no X display\n", qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    return RUN_ALL_TESTS();
}
