// Expanding, collapsing and closing the window, also in the middle of a long list.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <optional>
#include <utility>

#include "tests/app/FormFixture.h"

namespace {

using WindowTest = FormTest;

TEST_F(WindowTest, ExpandShowsTheSlotAreaAndCollapseHidesItUnderTheBottomBar)
{
    QWidget* slotArea = Control<QWidget>("GroupBox5");
    QWidget* bar = Control<QWidget>("Pnl_BottomBar");
    const auto check = [&](int height, const char* arrow, bool slotsShow) {
        EXPECT_EQ(form->height(), height);
        EXPECT_EQ(form->minimumHeight(), form->maximumHeight());
        EXPECT_EQ(Control<QPushButton>("Btn_Expand")->text(), arrow);
        EXPECT_EQ(bar->geometry(), QRect(0, height - 41, 403, 41));
        const QRect visible = slotArea->geometry() & form->rect();
        if (slotsShow)
            EXPECT_TRUE(visible == slotArea->geometry() && !visible.intersects(bar->geometry()));
        else
            EXPECT_TRUE(bar->geometry().contains(visible));
    };
    check(257, "▼", false);
    Click("Btn_Expand");
    check(409, "▲", true);
    Click("Btn_Expand");
    check(257, "▼", false);
}

TEST_F(WindowTest, TheExitButtonAndTheCloseBoxBothCloseTheWindow)
{
    Click("Btn_Exit");
    EXPECT_FALSE(form->isVisible());

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, HandlersRunInsideALongGeneration)
{
    Write("Edt_DataCount", "99999");
    Write("Edt_SubAddress_MaxCount", "100");
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    // Expand as soon as the generation lets the window handle its messages.
    QTimer::singleShot(0, form.get(), [this] { Click("Btn_Expand"); });
    Click("Btn_Preview");
    EXPECT_EQ(form->height(), 409);
    EXPECT_EQ(Memo()->lineCount(), 99999 * 100);
}

TEST_F(WindowTest, OnlyListsOfMoreThan50000ValuesLetOtherHandlersRunInsideThem)
{
    // Two million lines: long enough for the generator to report, short of the progress dialog.
    Write("Edt_SubAddress_MaxCount", "40");
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    for (const auto& [count, nested] : {std::pair{"50000", false}, std::pair{"50001", true}}) {
        Write("Edt_DataCount", count);
        std::optional<int64_t> memoLinesThen;
        QTimer::singleShot(0, form.get(), [&] { memoLinesThen = Memo()->lineCount(); });
        Click("Btn_Preview");
        ASSERT_TRUE(QTest::qWaitFor([&] { return memoLinesThen.has_value(); }));
        // Run inside the preview, the handler still saw the quiet preview before it.
        EXPECT_EQ(*memoLinesThen != Memo()->lineCount(), nested) << count;
    }
}

TEST_F(WindowTest, ClosingDuringALongGenerationStopsItAndThenCloses)
{
    // The generator reports at every look at the clock, and so sees the close at its next.
    clock.Tick(std::chrono::milliseconds(20));
    Write("Edt_DataCount", "99999");
    Write("Edt_SubAddress_MaxCount", "100");
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    const QByteArray memo = Memo()->contents();
    QTimer::singleShot(0, form.get(), [this] { Click("Btn_Exit"); });
    Click("Btn_Preview");

    EXPECT_TRUE(form->isVisible());  // not while the preview was unwinding
    EXPECT_EQ(Memo()->contents(), memo);
    // The close waited for the generations, and follows them as the next message.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(WindowTest, ClosingDuringACopyNestedInAPreviewStopsBoth)
{
    clock.Tick(std::chrono::milliseconds(20));
    Write("Edt_DataCount", "99999");
    Write("Edt_SubAddress_MaxCount", "100");
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    QGuiApplication::clipboard()->setText("kept");
    QTimer::singleShot(0, form.get(), [this] {
        QTimer::singleShot(0, form.get(), [this] { form->close(); });
        Click("Btn_Copy");
    });
    Click("Btn_Preview");

    // The close waited for the generations, and follows them as the next message.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
