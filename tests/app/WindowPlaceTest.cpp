// Where the window stands: kept on its screen as it expands, and back at its place and
// size at the next start (window.dat beside setting.dat), never off the screens there are.
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <filesystem>
#include <optional>
#include <string>

#include "app/window/WindowPlace.h"
#include "storage/FileBytes.h"
#include "storage/WindowStateFile.h"
#include "tests/app/FormFixture.h"

namespace {

struct WithinCase {
    const char* what;
    QRect frame;
    QRect kept;
};

// A frame past the right or bottom edge ends flush with it, and one past the left or top starts on
// it. In the last check the area runs from -1080 for 1050 rows, so it ends before -30, and the
// frame's top becomes -30 - 436 = -466.
TEST(WindowPlace, AFrameIsMovedAsLittleAsItMustToLieWithinTheArea)
{
    const QRect area(0, 0, 1280, 994);  // a panel along the bottom
    // The furthest place that fits is 1280 - 403 = 877 across and 994 - 436 = 558 down. A frame
    // larger than the area cannot fit, so its left or top edge wins and the far side hangs over.
    const WithinCase cases[] = {
        {"inside", {100, 100, 403, 436}, {100, 100, 403, 436}},
        {"touching every edge", {0, 0, 1280, 994}, {0, 0, 1280, 994}},
        {"past the bottom", {100, 700, 403, 436}, {100, 558, 403, 436}},
        {"past the bottom by one", {100, 559, 403, 436}, {100, 558, 403, 436}},
        {"past the right and the bottom", {1000, 900, 403, 436}, {877, 558, 403, 436}},
        {"above and left of it", {-50, -20, 403, 436}, {0, 0, 403, 436}},
        {"taller than the area: its top on the area's", {100, 300, 403, 1200}, {100, 0, 403, 1200}},
        {"wider than the area: its left on the area's", {200, 10, 1500, 400}, {0, 10, 1500, 400}},
    };
    for (const WithinCase& c : cases)
        EXPECT_EQ(WithinArea(c.frame, area), c.kept) << c.what;
    // An area that does not start at the origin: a second screen above the first.
    EXPECT_EQ(WithinArea({1300, -100, 403, 436}, {1280, -1080, 1920, 1050}), QRect(1300, -466, 403, 436));
}

// An empty restored means that no part of the window would lie on a screen, so the saved place is
// dropped.
struct RestoreCase {
    const char* what;
    QPoint place;
    std::optional<QPoint> restored;
};

TEST(WindowPlace, ASavedPlaceComesBackOnTheScreenHoldingMostOfItOrNotAtAll)
{
    // Two screens side by side, the second one lower and with a panel along its top.
    const QList<QRect> areas = {{0, 0, 1280, 1024}, {1280, 324, 1920, 1056}};
    const QSize size(403, 436);
    // The screen is chosen by shared area, not width. At (1100, 100) the first screen holds 180 x
    // 436 = 78480 pixels, the second 223 x 212 = 47276, as it starts only at row 324. The place is
    // then moved within the first: 1280 - 403 = 877. At (-403, 0) the last column is -1, so
    // nothing is shared. In the extreme rows a plain int sum of INT32_MAX and the size would
    // overflow.
    const RestoreCase cases[] = {
        {"on the first", {100, 200}, QPoint(100, 200)},
        {"on the second", {2000, 500}, QPoint(2000, 500)},
        {"partly off the first's bottom", {100, 900}, QPoint(100, 588)},
        {"across both, mostly on the first", {1000, 400}, QPoint(877, 400)},
        {"across both, mostly on the second", {1200, 400}, QPoint(1280, 400)},
        {"above the second, beside the first: its part on the first", {1100, 100}, QPoint(877, 100)},
        {"one pixel on the first", {1279, -435}, QPoint(877, 0)},
        {"touching the first's edge from outside", {-403, 0}, std::nullopt},
        {"far off, as when a screen was unplugged", {5000, 200}, std::nullopt},
        {"above every screen", {100, -1000}, std::nullopt},
        {"the 32-bit extremes", {INT32_MIN, INT32_MAX}, std::nullopt},
        {"the other extremes", {INT32_MAX, INT32_MIN}, std::nullopt},
    };
    for (const RestoreCase& c : cases)
        EXPECT_EQ(RestoredPlace(c.place, size, areas), c.restored) << c.what;
    EXPECT_EQ(RestoredPlace({100, 200}, size, {}), std::nullopt) << "no screen at all";
}

class WindowPlaceTest : public FormTest {
protected:
    // The tests call Start() or Restart() themselves, so that they can write window.dat or change
    // the folders before the window exists.
    WindowPlaceTest() : FormTest(false) {}

    std::string StateFile() const { return folder.File("window.dat"); }
    // Needs a living window, since it asks for the screen that the form is on; Centred() depends
    // on it too.
    QRect Area() const { return form->screen()->availableGeometry(); }
    // The default place: the collapsed window centred on its screen (and grown down from
    // there when it starts expanded).
    QPoint Centred() const
    {
        return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(403, 257), Area()).topLeft();
    }
    void Restart()
    {
        // The old window is gone before the next one is made. Without a window yet, this does
        // nothing.
        form.reset();
        Start();
    }
};

TEST_F(WindowPlaceTest, ExpandingNearTheBottomMovesTheWindowUpJustEnoughToKeepItOnItsScreen)
{
    Start();
    const QRect area = Area();
    for (const int gap : {40, 0}) {  // part of the growth fits below, or none
        SCOPED_TRACE(gap);
        // QRect::bottom() is the last row inside, hence the + 1. Expanding adds 409 - 257 = 152
        // rows, so a gap of 40 leaves 112 to move up, and a gap of 0 all 152.
        form->move(area.left() + 30, area.bottom() + 1 - gap - form->frameGeometry().height());
        const QRect before = form->frameGeometry();
        ASSERT_TRUE(area.contains(before));
        Click("Btn_Expand");
        const QRect after = form->frameGeometry();
        EXPECT_TRUE(area.contains(after));
        // Touching the bottom edge shows that the window moved no further than it had to.
        EXPECT_EQ(after.bottom(), area.bottom());
        EXPECT_EQ(after.height() - before.height(), 409 - 257);
        EXPECT_EQ(after.left(), before.left());
        // Collapsing leaves the window where it is.
        Click("Btn_Expand");
        EXPECT_EQ(form->frameGeometry().topLeft(), after.topLeft());
    }
}

TEST_F(WindowPlaceTest, ExpandingWhereTheWindowFitsMovesNothing)
{
    Start();
    form->move(Area().topLeft() + QPoint(10, 10));
    const QPoint place = form->pos();
    ASSERT_GE(Area().bottom(), form->frameGeometry().bottom() + 409 - 257) << "a screen too small to test on";
    Click("Btn_Expand");
    EXPECT_EQ(form->pos(), place);
    EXPECT_TRUE(Area().contains(form->frameGeometry()));
}

TEST_F(WindowPlaceTest, TheCloseKeepsThePlaceAndTheExpandedStateBesideSettingDat)
{
    Start();
    form->move(Area().topLeft() + QPoint(17, 23));
    Click("Btn_Expand");
    const QPoint place = form->pos();
    Click("Btn_Exit");
    EXPECT_EQ(storage::ReadWindowState(StateFile()),
              (storage::WindowState{storage::WindowPlace{place.x(), place.y()}, true}));
    // setting.dat is as it ever was: the same fourteen lines.
    EXPECT_EQ(FileContents(folder.File("setting.dat")), Fixture("setting_first_start.dat"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(WindowPlaceTest, TheNextStartComesBackWhereTheWindowStoodExpandedOrNot)
{
    Start();
    for (const bool expanded : {true, false}) {
        SCOPED_TRACE(expanded);
        const QPoint place = Area().topLeft() + QPoint(expanded ? 31 : 44, expanded ? 12 : 57);
        form->move(place);
        // The height tells the present state. The first pass starts at 257 and clicks to reach
        // 409; the second comes back at 409 and clicks to collapse.
        if (form->height() != (expanded ? 409 : 257))
            Click("Btn_Expand");
        Click("Btn_Exit");
        Restart();
        EXPECT_EQ(form->pos(), place);
        EXPECT_EQ(form->height(), expanded ? 409 : 257);
        EXPECT_EQ(Control<QPushButton>("Btn_Expand")->text(), expanded ? "▲" : "▼");
        EXPECT_EQ(Control<QWidget>("GroupBox5")->isVisible(), expanded);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(WindowPlaceTest, APlaceOffEveryScreenOrADamagedFileGivesTheDefaultPlaceQuietly)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const std::string offScreen = "Left: " + std::to_string(screen.right() + 5000) + "\r\nTop: 40\r\n";
    // No row holds a usable place: "4O" ends in a letter, not a zero. The rubbish needs its length
    // of 6, because it starts with a null byte that would otherwise end the string at once.
    const std::pair<const char*, std::string> cases[] = {
        {"off every screen", offScreen},
        {"no Top", "Left: 40\r\nExpanded: 0\r\n"},
        {"damaged values", "Left: forty\r\nTop: 4O\r\nExpanded: 0\r\n"},
        {"rubbish", std::string("\0\xff\r\n\x81\x40", 6)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        WriteFile(StateFile(), bytes);
        Restart();
        // Centred() is compared with geometry(), which leaves out the window frame, while the
        // saved places are compared with pos(), which includes it.
        EXPECT_EQ(form->geometry().topLeft(), Centred());
        EXPECT_TRUE(Area().contains(form->frameGeometry()));
        // No window is alive while the next file is written, nor at the plain Start() after the
        // loop.
        form.reset();
    }
    // The good lines still count: the window comes back expanded, at the default place.
    WriteFile(StateFile(), offScreen + "Expanded: 1\r\n");
    Start();
    EXPECT_EQ(form->height(), 409);
    // Only the left is compared, because growing down may push the window up. Centred at 257, it
    // has room for 152 more rows only if the area is at least 257 + 2 * 152 = 561 high, frame
    // aside.
    EXPECT_EQ(form->geometry().left(), Centred().x());
    EXPECT_TRUE(Area().contains(form->frameGeometry()));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(WindowPlaceTest, APlacePartlyOffTheScreenComesBackWhollyOnIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Only 101 columns and 51 rows of the window would show here, as right() and bottom() are
    // themselves inside the area.
    WriteFile(StateFile(), "Left: " + std::to_string(area.right() - 100) +
                               "\r\nTop: " + std::to_string(area.bottom() - 50) + "\r\nExpanded: 1\r\n");
    Start();
    EXPECT_EQ(form->height(), 409);
    EXPECT_TRUE(Area().contains(form->frameGeometry()));
    EXPECT_EQ(form->frameGeometry().bottomRight(), area.bottomRight());
}

TEST_F(WindowPlaceTest, TheStateFileLiesWhereverSettingDatLies)
{
    // A plain file stands where the program folder should be, so no file can be created under that
    // path.
    WriteFile(folder.File("blocker"), "");
    folders.ProgramDir = folder.File("blocker") + "/";
    Start();
    // The checks below mean something only once the settings have moved to ConfigDir.
    ASSERT_EQ(form->SettingsPath(), folders.ConfigDir + "setting.dat");
    Click("Btn_Exit");
    EXPECT_TRUE(std::filesystem::is_regular_file(storage::PathFromUtf8(folders.ConfigDir + "window.dat")));
    EXPECT_EQ(WindowStateFilePath(form->SettingsPath()), folders.ConfigDir + "window.dat");
    // Without a settings path there is no state file path either, rather than a bare "window.dat"
    // in the current folder.
    EXPECT_EQ(WindowStateFilePath(""), "");
}

}  // namespace
