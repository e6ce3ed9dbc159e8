// The application as the program sets it up, on a system in the C locale with no
// fonts at all: what a bare Debian installation without the font package gives.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/startup/ApplicationSetup.h"

namespace {

// main fills this stream once, before any test runs, and the tests only read it, so their order
// does not matter.
std::ostringstream setUpErrors;

TEST(ApplicationSetupTest, WarnsOnStandardErrorWhenNoFontDrawsJapanese)
{
    EXPECT_NE(setUpErrors.str().find("no font with Japanese characters"), std::string::npos) << setUpErrors.str();
    EXPECT_NE(setUpErrors.str().find("fonts-ipafont-gothic"), std::string::npos) << setUpErrors.str();
}

TEST(ApplicationSetupTest, EveryWindowGetsTheProgramIconInSeveralSizes)
{
    // availableSizes lists the pixmap sizes the icon really holds, so a single image that Qt would
    // scale on demand does not pass for the four sides asked for here.
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int side : {16, 32, 48, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    // This widget gets no icon of its own. QWidget::windowIcon then falls back to the
    // application's icon, which is what lets one setting reach every window.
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
    // Only the start of the Yes and No labels is compared, which leaves room for a keyboard
    // mnemonic after the word; Cancel and OK must match whole.
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith("はい")) << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith("いいえ"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "キャンセル");
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "OK");
}

// Qt's own file dialog, as the program shows it, in the C locale.
TEST(ApplicationSetupTest, FileDialogsSpeakJapaneseThroughoutInTheCLocale)
{
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    // The context, the source text and the disambiguation together form the key of the
    // translation. If one of them differs, translate returns the English source text.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), "フォルダー");

    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    QFileDialog dialog(nullptr, QString(), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QFileSystemModel files;
    files.setRootPath(folder.path());
    const QModelIndex sub = files.index(folder.filePath("sub"));
    // Column 2 is the file type. QFileSystemModel gathers it on a worker thread, so the cell is
    // empty at first, and qWaitFor keeps the event loop running until the result is delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !files.data(sub.siblingAtColumn(2)).toString().isEmpty(); }));
    EXPECT_EQ(files.data(sub.siblingAtColumn(2)).toString(), "フォルダー");
    EXPECT_EQ(dialog.windowTitle(), "開く");
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing runs no test, so it returns before the environment is changed and needs no
    // QApplication.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Fontconfig with no font folders, and the C locale.
    QTemporaryDir fontconfig;
    const QString config = fontconfig.filePath("fonts.conf");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before Fontconfig can read it.
    std::ofstream(config.toStdString()) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>"
                                        << fontconfig.path().toStdString() << "</cachedir></fontconfig>\n";
    // The environment has to be in place before QApplication is constructed, because the platform
    // start-up reads it. LC_ALL overrides LANG and the single LC_ variables, but LANGUAGE is a
    // separate variable and is therefore removed as well.
    setenv("FONTCONFIG_FILE", config.toLocal8Bit().constData(), 1);
    setenv("LC_ALL", "C", 1);
    unsetenv("LANGUAGE");
    QApplication application(argc, argv);
    SetUpApplication(application, setUpErrors);
    return RUN_ALL_TESTS();
}
