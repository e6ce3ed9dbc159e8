#include <QApplication>

#include <gtest/gtest.h>

// The window tests need a QApplication (CTest runs them on the offscreen platform);
// listing the tests does not.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
