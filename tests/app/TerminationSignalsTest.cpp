// SIGTERM and SIGHUP (a shutdown, a logout) close the window through its event loop, as
// the user's own close does, so the values on screen are saved.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

#include "app/dialogs/QtDialogs.h"
#include "app/startup/TerminationSignals.h"
#include "tests/app/FormFixture.h"

namespace {

class TerminationSignalsTest : public FormTest, public testing::WithParamInterface<int> {
protected:
    TerminationSignals watch{[this] { CloseWindowForTheSystem(form.get()); }};
};

TEST_P(TerminationSignalsTest, CloseTheWindowAndSaveWhatItShows)
{
    Replace("Edt_DataCount", "33");
    std::raise(GetParam());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }));
    EXPECT_NE(FileContents(folders.ProgramDir + "setting.dat").find("Count: 33\r\n"), std::string::npos);
}

// A box that waits for an answer is closed first, as with Escape.
TEST_P(TerminationSignalsTest, CloseABoxThatWaitsForAnAnswerFirst)
{
    Replace("Edt_DataCount", "34");
    bool boxClosed = false;
    QTimer::singleShot(0, form.get(), [&] {
        QMessageBox box(QMessageBox::Question, "", "?", QMessageBox::Ok | QMessageBox::Cancel, form.get());
        QTimer::singleShot(0, [signal = GetParam()] { std::raise(signal); });
        box.exec();
        boxClosed = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }));
    EXPECT_TRUE(boxClosed);
    EXPECT_NE(FileContents(folders.ProgramDir + "setting.dat").find("Count: 34\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, testing::Values(SIGTERM, SIGHUP));

// Counts the message boxes and the main windows that show.
class ShowCount : public QObject {
public:
    ShowCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~ShowCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    ShowCount(const ShowCount&) = delete;
    ShowCount& operator=(const ShowCount&) = delete;

    int boxes = 0;
    int windows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            boxes += qobject_cast<QMessageBox*>(watched) != nullptr;
            windows += qobject_cast<TForm1*>(watched) != nullptr;
        }
        return false;
    }
};

// The boxes of the start run before the window's event loop, each in a loop of its own.
class StartBoxSignalsTest : public FormTest, public testing::WithParamInterface<int> {
protected:
    StartBoxSignalsTest() : FormTest(false) {}
};

TEST_P(StartBoxSignalsTest, CloseTheBoxesOfTheStartThenTheWindowBeforeItShows)
{
    // Unreadable: its message, then the notice of its copy, then the defaults saved.
    WriteFile(folder.File("setting.dat"), "Radix: x");
    QtDialogs boxes(kApplicationTitle);
    const ShowCount shows;
    // Ends a box that the signal left open, so that a failing test does not wait for ever.
    QTimer safetyNet;
    bool netCaught = false;
    QObject::connect(&safetyNet, &QTimer::timeout, [&] {
        netCaught = true;
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    safetyNet.start(20000);
    // Comes in the first box's loop.
    QTimer::singleShot(0, [signal = GetParam()] { std::raise(signal); });
    RunWindowUntilClosed([&] { return std::make_unique<TForm1>(boxes, folders); });

    EXPECT_FALSE(netCaught);
    EXPECT_EQ(shows.boxes, 2);
    EXPECT_EQ(shows.windows, 0);
    EXPECT_EQ(FileContents(folder.File("setting.dat.bak")), "Radix: x");
    EXPECT_EQ(FileContents(folder.File("setting.dat")), Fixture("setting_first_start.dat"));
}

INSTANTIATE_TEST_SUITE_P(Signals, StartBoxSignalsTest, testing::Values(SIGTERM, SIGHUP));

}  // namespace
