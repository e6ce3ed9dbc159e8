// The boxes as the user sees them on an X display: what the X server holds on the
// screen where a box stands, against what the box draws. Qt's offscreen platform has
// no screen to read.
//
// The screen is read with one GetImage of the root window, as the server composes it.
// xwd -root reads Qt's windows one by one instead, each through the lowest window of its
// colormap that holds it whole, and so shows a box that lies inside the window under it
// as that window's covered part: a black rectangle, though the screen holds the box.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/QtDialogs.h"
#include "app/startup/SettingsLocation.h"
#include "app/window/TForm1.h"
#include "tests/app/RealDialogs.h"
#include "tests/support/TempFolder.h"

namespace {

// The share of the box's pixels that the screen shows as the box draws them.
double ShareShownOnScreen(QWidget* box)
{
    const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = box->mapToGlobal(QPoint(0, 0));
    const QImage onScreen = box->screen()
                                ->grabWindow(0, at.x(), at.y(), drawn.width(), drawn.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    if (onScreen.size() != drawn.size())
        return 0;
    qsizetype same = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            same += drawn.pixel(x, y) == onScreen.pixel(x, y) ? 1 : 0;
    return static_cast<double>(same) / (static_cast<double>(drawn.width()) * drawn.height());
}

// Whether the box draws more than one colour: its text and buttons on its face.
bool DrawsSomething(QWidget* box)
{
    const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != drawn.pixel(0, 0))
                return true;
    return false;
}

struct OnScreen {
    std::string text;
    bool drawsSomething = false;
    bool shown = false;  // the screen shows the box as it draws itself
};

// The program's window with its real boxes, saving its list over an older file: the
// program's own box over the save dialog for a folder that does not exist, Qt's
// question over it before replacing a file, then the notice over the window.
TEST(BoxesOnScreenTest, EveryBoxOverTheFileDialogAndAfterItIsOnTheScreen)
{
    TempFolder folder;
    WriteFile(folder.File("old.txt"), "kept");
    QtDialogs dialogs("クイレット");
    TForm1 form(dialogs, FormFolders{folder.File(""), folder.File("config") + "/"});
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* prefix = form.findChild<QLineEdit*>(QStringLiteral("Edt_Prefix"));
    ASSERT_NE(prefix, nullptr);

    std::vector<OnScreen> boxes;
    const auto look = [&](QMessageBox* box) {
        OnScreen seen{box->text().toStdString(), DrawsSomething(box), false};
        if (QTest::qWaitForWindowExposed(box))
            // The server has the box once Qt has painted it and flushed it there.
            seen.shown = QTest::qWaitFor([&] { return ShareShownOnScreen(box) == 1.0; });
        boxes.push_back(seen);
        PressYesOrOk(box);
    };
    WorkFileDialog([&] { QTest::keyClick(prefix, Qt::Key_S, Qt::ControlModifier); },
                   {Choose(folder, "missing/list"), Choose(folder, "old")}, look);

    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, folder.File("missing/list.txt") + "\nﾌｫﾙﾀﾞが見つかりません。");
    EXPECT_NE(boxes[1].text.find("old.txt"), std::string::npos) << boxes[1].text;  // Qt's own words
    EXPECT_EQ(boxes[2].text, "ﾃﾞｰﾀをﾌｧｲﾙに保存しました。\n( ｶｳﾝﾄ = 10 )");
    for (const OnScreen& box : boxes) {
        EXPECT_TRUE(box.drawsSomething) << box.text;
        EXPECT_TRUE(box.shown) << box.text;
    }
    EXPECT_EQ(FileContents(folder.File("old.txt")), "D0\r\nD1\r\nD2\r\nD3\r\nD4\r\nD5\r\nD6\r\nD7\r\nD8\r\nD9\r\n");
}

}  // namespace
