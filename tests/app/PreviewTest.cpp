// The memo's contents after quiet and interactive previews, and failed checks.
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "tests/app/FormFixture.h"

namespace {

using PreviewTest = FormTest;

TEST_F(PreviewTest, StartsWithAQuietPreviewOfTheLayoutsValues)
{
    EXPECT_EQ(MemoLines(), (std::vector<std::string>{"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9"}));
    EXPECT_EQ(Memo()->contents().toStdString(), CopiedLines(MemoLines()));
    EXPECT_EQ(Memo()->selectedBytes(), "D0");
    EXPECT_TRUE(dialogs.shown.empty());
}

struct LimitCase {
    const char* count;
    bool subAddresses;
    const char* subAddressCount;
    int64_t quietLines;
    int64_t interactiveLines;
};

TEST_F(PreviewTest, QuietPreviewsStopAfterTheValueThatPassesOneHundredLines)
{
    const LimitCase cases[] = {
        {"500", false, "16", 101, 500},
        {"500", true, "16", 7 * 16, 500 * 16},
        {"500", true, "200", 200, 500 * 200},
        {"50", false, "16", 50, 50},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(std::string(c.count) + (c.subAddresses ? " x " + std::string(c.subAddressCount) : ""));
        Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(c.subAddresses);
        Write("Edt_SubAddress_MaxCount", c.subAddressCount);
        Write("Edt_DataCount", c.count);
        PressEnter("Edt_DataCount");
        EXPECT_EQ(Memo()->lineCount(), c.quietLines);
        Click("Btn_Preview");
        EXPECT_EQ(Memo()->lineCount(), c.interactiveLines);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PreviewTest, EveryPreviewSelectsTheFirstLineWithTheTopInView)
{
    Replace("Edt_DataCount", "300");
    Click("Btn_Preview");
    Memo()->verticalScrollBar()->setValue(Memo()->verticalScrollBar()->maximum());
    ASSERT_GT(Memo()->firstVisibleLine(), 0);
    Type("Edt_Prefix", "Q");
    EXPECT_EQ(Memo()->firstVisibleLine(), 0);
    EXPECT_EQ(Memo()->selectedBytes(), "DQ0");
}

struct CheckCase {
    const char* name;
    const char* edit;  // emptied (or zeroed) to fail the check
    const char* text;
    const char* message;       // interactive only; null for none
    const char* focusQuiet;    // null: the focus stays
    const char* focusInteractive;
};

TEST_F(PreviewTest, AFailedCheckShowsQuestionMarksMovesTheFocusAndSpeaksOnlyWhenAsked)
{
    const CheckCase cases[] = {
        {"count 0", "Edt_DataCount", "0", nullptr, "Edt_DataCount", "Edt_DataCount"},
        {"no digits", "Edt_Digits", "", "Incorrect 'Digits' data.", nullptr, "Edt_Digits"},
        {"no increment", "Edt_Increment", "", "'増分量'を入力して下さい。", "Edt_Increment", "Edt_Increment"},
        {"no start", "Edt_StartNo", "", "'開始番号'を入力して下さい。", "Edt_StartNo", "Edt_StartNo"},
        {"no sub-address count", "Edt_SubAddress_MaxCount", "", "'ｻﾌﾞｱﾄﾞﾚｽ'-'ｶｳﾝﾄ'を入力して下さい。",
         "Edt_SubAddress_MaxCount", "Edt_SubAddress_MaxCount"},
    };
    Control<QComboBox>("Cmb_Padding")->setCurrentIndex(series::IndexOf(series::Padding::Zeros));
    Edit("Edt_Digits")->setEnabled(true);  // as picking the padding does
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Write("Edt_Digits", "3");
        Write("Edt_DataCount", "10");
        Write("Edt_Increment", "1");
        Write("Edt_StartNo", "0");
        Write("Edt_SubAddress_MaxCount", "2");
        Write(c.edit, c.text);

        Control<QWidget>("Btn_Expand")->setFocus();
        dialogs.shown.clear();
        PressEnter("Edt_Prefix");
        EXPECT_EQ(MemoLines(), std::vector<std::string>{"???"});
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focusQuiet ? c.focusQuiet : "Btn_Expand");

        Control<QWidget>("Btn_Expand")->setFocus();
        Click("Btn_Preview");
        EXPECT_EQ(MemoLines(), std::vector<std::string>{"???"});
        const std::vector<Box> message = {{Box::Notice, c.message ? c.message : "", ""}};
        EXPECT_EQ(dialogs.shown, c.message ? message : std::vector<Box>{});
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focusInteractive);
    }
}

TEST_F(PreviewTest, AnEmptyIncrementPullsTheFocusBackAfterEveryKeyInAnotherField)
{
    Write("Edt_Increment", "");
    Edit("Edt_Prefix")->setFocus();
    Type("Edt_Prefix", "A");
    EXPECT_EQ(QApplication::focusWidget(), Edit("Edt_Increment"));
    EXPECT_EQ(MemoLines(), std::vector<std::string>{"???"});
}

TEST_F(PreviewTest, ADecimalStartThatIsNoIntegerEndsThePreviewWithTheErrorBox)
{
    Write("Edt_StartNo", "-");
    const std::vector<std::string> before = MemoLines();
    Click("Btn_Preview");
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{{Box::Error, "'-' は整数ではありません.", ""}}));
    EXPECT_EQ(MemoLines(), before);
}

TEST_F(PreviewTest, ValuesWrapAroundThirtyTwoBitsAndCountDown)
{
    Pick("Cmb_DataType", series::IndexOf(series::Radix::Hexadecimal));
    Write("Edt_StartNo", "7FFFFFFF");
    Write("Edt_DataCount", "2");
    PressEnter("Edt_DataCount");
    EXPECT_EQ(MemoLines(), (std::vector<std::string>{"D7FFFFFFF", "D80000000"}));
    Write("Edt_StartNo", "1");
    Write("Edt_DataCount", "3");
    Write("Edt_Increment", "-1");
    EXPECT_EQ(MemoLines(), (std::vector<std::string>{"D1", "D0", "DFFFFFFFF"}));
}

TEST_F(PreviewTest, LongLinesCanBeScrolledIntoViewSideways)
{
    Replace("Edt_Prefix", "ABCDEFGHIJ");
    Replace("Edt_StartNo", "2147483600");
    Replace("Edt_DataCount", "3");
    PressEnter("Edt_DataCount");
    ASSERT_EQ(MemoLines(), (std::vector<std::string>{"ABCDEFGHIJ2147483600", "ABCDEFGHIJ2147483601",
                                                     "ABCDEFGHIJ2147483602"}));
    // The numbers lie past the memo's right edge: a scroll bar reaches them.
    QCoreApplication::processEvents();  // the bar shows after its range changes
    QScrollBar* bar = Memo()->horizontalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_TRUE(bar->isVisible());
    QTest::keyClick(Memo(), Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
}

}  // namespace
