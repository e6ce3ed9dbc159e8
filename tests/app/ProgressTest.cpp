// The progress dialog of long work: when it shows, what it says, its cancel, and a
// close while it is up.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>

#include "app/widgets/GenerationProgress.h"
#include "tests/app/FormFixture.h"
#include "tests/support/ManualClock.h"

namespace {

// What the progress dialog showed when it came up.
struct Seen {
    QString label, cancel, title;
    Qt::WindowModality modality = Qt::WindowModal;
    QWindow* modalWindow = nullptr;  // Qt drops a close request to the windows this blocks
    QWidget* parent = nullptr;
    int value = -1, maximum = -1;
};

// Counts the progress dialogs that come up while it lives.
class ShownDialogs : public QObject {
public:
    ShownDialogs() { qApp->installEventFilter(this); }
    ~ShownDialogs() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched))
            ++count;
        return false;
    }
};

class ProgressTest : public FormTest {
protected:
    // Each look at the clock finds 20 ms gone: the generator reports at every look, and
    // the dialog comes up after about two dozen reports, however fast the machine.
    ProgressTest() { clock.Tick(std::chrono::milliseconds(20)); }

    // The largest list the screen allows, about 1.2 GB: far more than half a second's work.
    void AskForTheLargestList()
    {
        Write("Edt_DataCount", "99999");
        Write("Edt_SubAddress_MaxCount", "999");
        Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    }

    // Once the progress dialog is up, notes what it shows and runs `act` on it.
    void WhenTheDialogIsUp(std::function<void(QProgressDialog*)> act)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, act = std::move(act)] {
            auto* dialog = form->findChild<QProgressDialog*>();
            if (!dialog || !dialog->isVisible() || dialog->value() <= 0)
                return;
            poll_.stop();
            const auto* button = dialog->findChild<QPushButton*>();
            seen = {dialog->labelText(),    button ? button->text() : QString(),
                    dialog->windowTitle(),  dialog->windowModality(),
                    QGuiApplication::modalWindow(), dialog->parentWidget(),
                    dialog->value(),        dialog->maximum()};
            act(dialog);
        });
        // At every pass of the window's messages.
        poll_.start(0);
    }

    static void PressCancel(QProgressDialog* dialog)
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    }

    void ExpectTheDialogAsSeen()
    {
        EXPECT_EQ(seen.label, "連番を作成しています...");
        EXPECT_EQ(seen.cancel, "ｷｬﾝｾﾙ");
        EXPECT_EQ(seen.title, "クイレット");
        // Not modal, so that closing the window still reaches it; its input is held instead.
        EXPECT_EQ(seen.modality, Qt::NonModal);
        EXPECT_EQ(seen.modalWindow, nullptr);
        EXPECT_EQ(seen.parent, form.get());
        EXPECT_GT(seen.value, 0);
        EXPECT_LT(seen.value, seen.maximum);
        EXPECT_EQ(form->findChild<QProgressDialog*>(), nullptr);  // gone with the work
    }

    Seen seen;

private:
    QTimer poll_;
};

TEST_F(ProgressTest, ALongCopyShowsItsShareDoneAndItsCancelLeavesTheClipboard)
{
    QGuiApplication::clipboard()->setText("kept");
    AskForTheLargestList();
    WhenTheDialogIsUp(PressCancel);
    Click("Btn_Copy");

    ExpectTheDialogAsSeen();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The window goes on as before.
    Write("Edt_DataCount", "2");
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(false);
    Click("Btn_Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), CopiedLines({"D0", "D1"}));
}

// Ten million lines of a template set in the list area, the end value counting them.
TEST_F(ProgressTest, ALongTemplateCopyShowsTheDialogAndItsCancelLeavesTheClipboard)
{
    QGuiApplication::clipboard()->setText("kept");
    Click("Btn_ListArea");
    Control<QCheckBox>("Chk_End")->setChecked(true);
    Write("Edt_EndNo", "9999999");
    Write("Edt_Template", "\"Tag{n}\",\"{value+40001}\",Word");
    WhenTheDialogIsUp(PressCancel);
    Click("Btn_Copy");

    ExpectTheDialogAsSeen();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ProgressTest, ACancelledFullPreviewKeepsWhatTheMemoShowed)
{
    AskForTheLargestList();
    const QByteArray memo = Memo()->contents();
    WhenTheDialogIsUp([](QProgressDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    Click("Btn_Preview");

    ExpectTheDialogAsSeen();
    EXPECT_EQ(Memo()->contents(), memo);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ProgressTest, ACancelledSaveLeavesTheFileAsItWas)
{
    const std::string path = folder.File("list.txt");
    WriteFile(path, "kept");
    AskForTheLargestList();
    dialogs.fileNames = {path};
    WhenTheDialogIsUp(PressCancel);
    QTest::keyClick(Edit("Edt_Prefix"), Qt::Key_S, Qt::ControlModifier);

    ExpectTheDialogAsSeen();
    const std::string contents = FileContents(path);
    EXPECT_TRUE(contents == "kept") << "the file holds " << contents.size() << " bytes";  // not a GB-long message
    EXPECT_EQ(dialogs.shown.size(), 1u);  // the save dialog, no notice of a save
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".kuiretto-"), std::string::npos);
}

TEST_F(ProgressTest, ShortWorkShowsNoDialog)
{
    ShownDialogs shown;
    // More than 50000 values let the window's messages run; here they are written
    // before the clock moves at all.
    clock.Tick(std::chrono::milliseconds(0));
    Write("Edt_DataCount", "60000");
    Click("Btn_Preview");
    Click("Btn_Copy");
    EXPECT_EQ(Memo()->lineCount(), 60000);
    EXPECT_EQ(shown.count, 0);

    clock.Tick(std::chrono::milliseconds(20));
    AskForTheLargestList();
    WhenTheDialogIsUp(PressCancel);
    Click("Btn_Copy");
    EXPECT_EQ(shown.count, 1);  // and the watch sees one when there is one
}

TEST(GenerationProgressTest, ShowsItsDialogHalfASecondAfterTheFirstReportWhenAsked)
{
    for (const bool showDialog : {true, false}) {
        QWidget window;
        ManualClock clock;
        GenerationProgress progress(&window, showDialog, QStringLiteral("work"));
        const auto dialog = [&] { return window.findChild<QProgressDialog*>(); };
        EXPECT_TRUE(progress.Report(1, 10, false));
        clock.Advance(GenerationProgress::kShowAfter - std::chrono::milliseconds(1));
        EXPECT_TRUE(progress.Report(2, 10, false));
        EXPECT_EQ(dialog(), nullptr);
        clock.Advance(std::chrono::milliseconds(1));
        EXPECT_TRUE(progress.Report(3, 10, false));
        ASSERT_EQ(dialog() != nullptr, showDialog);
        if (showDialog) {
            EXPECT_TRUE(dialog()->isVisible());
            EXPECT_EQ(dialog()->labelText(), "work");
            EXPECT_EQ(dialog()->value(), 300);  // of its thousand steps
        }
    }
}

class CloseDuringProgress : public ProgressTest,
                            public testing::WithParamInterface<std::function<void(QWidget*)>> {};

TEST_P(CloseDuringProgress, StopsTheWorkThenClosesAndSaves)
{
    form->show();
    AskForTheLargestList();
    const QByteArray memo = Memo()->contents();
    WhenTheDialogIsUp([this](QProgressDialog*) { GetParam()(form.get()); });
    Click("Btn_Preview");

    EXPECT_EQ(Memo()->contents(), memo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }));
    EXPECT_NE(FileContents(folders.ProgramDir + "setting.dat").find("Count: 99999\r\n"), std::string::npos);
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseDuringProgress,
    testing::Values([](QWidget* window) { window->close(); },
                    // What the platform hands on when the window manager's close box is pressed.
                    [](QWidget* window) {
                        QCloseEvent close;
                        QCoreApplication::sendEvent(window->windowHandle(), &close);
                    }));

// As under a modal dialog, the window takes no input meanwhile: no typing, no button.
TEST_F(ProgressTest, TheWindowTakesNoInputWhileTheDialogIsUp)
{
    QGuiApplication::clipboard()->setText("kept");
    AskForTheLargestList();
    const QString prefix = Edit("Edt_Prefix")->text();
    WhenTheDialogIsUp([this](QProgressDialog* dialog) {
        QTest::keyClicks(Edit("Edt_Prefix"), "X");
        QTest::keyClick(Edit("Edt_Prefix"), Qt::Key_S, Qt::ControlModifier);
        QTest::mouseClick(Control<QPushButton>("Btn_Copy"), Qt::LeftButton);
        PressCancel(dialog);
    });
    Click("Btn_Preview");

    EXPECT_EQ(Edit("Edt_Prefix")->text(), prefix);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_TRUE(dialogs.shown.empty());  // no save dialog either
    // And once the dialog is gone, the window takes input again.
    QTest::keyClicks(Edit("Edt_Prefix"), "X");
    EXPECT_EQ(Edit("Edt_Prefix")->text(), prefix + "X");
}

}  // namespace
