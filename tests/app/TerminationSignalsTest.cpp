// SIGTERM and SIGHUP (a shutdown, a logout) close the window through its event loop, as
// the user's own close does, so the values on screen are saved.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <csignal>

#include "FormFixture.h"
#include "TerminationSignals.h"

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

}  // namespace
