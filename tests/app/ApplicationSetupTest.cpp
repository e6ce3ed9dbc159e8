// The application as the program sets it up, on a system in the C locale with no
// fonts at all: what a bare Debian installation without the font package gives.
#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ApplicationSetup.h"

namespace {

std::ostringstream setUpErrors;

TEST(ApplicationSetupTest, WarnsOnStandardErrorWhenNoFontDrawsJapanese)
{
    EXPECT_NE(setUpErrors.str().find("no font with Japanese characters"), std::string::npos) << setUpErrors.str();
    EXPECT_NE(setUpErrors.str().find("fonts-ipafont-gothic"), std::string::npos) << setUpErrors.str();
}

TEST(ApplicationSetupTest, EveryWindowGetsTheProgramIconInSeveralSizes)
{
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int side : {16, 32, 48, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    QWidget window;
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST(ApplicationSetupTest, BelongsToItsDesktopEntry)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.kuiretto.Kuiretto");
}

TEST(ApplicationSetupTest, MessageBoxButtonsAreJapaneseInTheCLocale)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith("はい")) << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith("いいえ"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "キャンセル");
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "OK");
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Fontconfig with no font folders, and the C locale.
    QTemporaryDir fontconfig;
    const QString config = fontconfig.filePath("fonts.conf");
    std::ofstream(config.toStdString()) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>"
                                        << fontconfig.path().toStdString() << "</cachedir></fontconfig>\n";
    setenv("FONTCONFIG_FILE", config.toLocal8Bit().constData(), 1);
    setenv("LC_ALL", "C", 1);
    unsetenv("LANGUAGE");
    QApplication application(argc, argv);
    SetUpApplication(application, setUpErrors);
    return RUN_ALL_TESTS();
}
