// Program writes that set off further handlers, and the digit count's widening and correction.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <algorithm>

#include "tests/app/FormFixture.h"

using series::IndexOf;
using series::Padding;

namespace {

using ChangeChainTest = FormTest;

// The width question for values that reach four digits with the digit count at 3. It fits ten
// values from 995, which end at 1004, and also 500 values, which end at 1494.
const char* const kWidthQuestion =
    "作成されるﾃﾞｰﾀの桁数が設定の桁数を超えます。(最大長:4桁 ⇔ 設定:3桁)\n補正しますか?";
const Box kQuestion{Box::YesNoCancel, kWidthQuestion, "桁数補正確認"};

TEST_F(ChangeChainTest, PickingARadixWritesZeroWhichWidensAnEmptyDigitCountAndThenShowsTheWholeList)
{
    Replace("Edt_StartNo", "123");
    // The empty count is what the chain has to get past: the pick writes 0 into Edt_StartNo, and
    // the change handler of that edit widens the empty count to 1, the length of that text.
    Write("Edt_Digits", "");
    Replace("Edt_DataCount", "300");
    Pick("Cmb_DataType", IndexOf(series::Radix::Hexadecimal));

    EXPECT_EQ(Edit("Edt_StartNo")->text(), "0");
    EXPECT_EQ(Edit("Edt_Digits")->text(), "1");
    EXPECT_EQ(form->ScreenValues().ScrDigits, 1);
    EXPECT_EQ(Memo()->lineCount(), 300);
    // The last of 300 values is 299, which is 1 * 256 + 2 * 16 + 11, hexadecimal 12B. A quiet
    // preview would have stopped at 101 lines.
    EXPECT_EQ(Memo()->line(299), "D12B");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ChangeChainTest, TheDigitCountWidensToTheStartTextAndNeverNarrows)
{
    Replace("Edt_StartNo", "12345");
    EXPECT_EQ(Edit("Edt_Digits")->text(), "5");
    // Three backspaces shorten 12345 to 12; the count keeps the 5 it reached.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(Edit("Edt_StartNo"), Qt::Key_Backspace);
    EXPECT_EQ(Edit("Edt_StartNo")->text(), "12");
    EXPECT_EQ(Edit("Edt_Digits")->text(), "5");

    // The count starts below the three characters of -12, so the minus sign must be counted for it
    // to reach 3.
    Write("Edt_Digits", "2");
    Edit("Edt_StartNo")->clear();
    Type("Edt_StartNo", "-12");  // every character counts
    EXPECT_EQ(Edit("Edt_Digits")->text(), "3");
    // The widening changes the text of the edit only and does not enable it.
    EXPECT_FALSE(Edit("Edt_Digits")->isEnabled());
}

TEST_F(ChangeChainTest, ADigitCountThatIsNoIntegerStopsTheWidening)
{
    Write("Edt_Digits", "x");
    // Drops any box the setup write raised, so that just the ones from typing the start remain.
    dialogs.shown.clear();
    Replace("Edt_StartNo", "12345");  // five changes, five conversions
    EXPECT_EQ(dialogs.shown, std::vector<Box>(5, {Box::Error, "'x' は整数ではありません.", ""}));
    EXPECT_EQ(Edit("Edt_Digits")->text(), "x");
}

TEST_F(ChangeChainTest, AnErrorInAHandlerSetOffByAWriteIsShownAndTheWriterGoesOn)
{
    // The widening's write into Edt_Digits reads the screen, which fails on "1.".
    Write("Edt_StartNo", "1.");
    // The count must be below the three characters of 1.5, or the widening would have nothing to
    // write and the inner handler would not run.
    Write("Edt_Digits", "1");
    dialogs.shown.clear();
    Type("Edt_StartNo", "5");
    // One keystroke gives one box: the widening writes 3, the handler of that write fails to read
    // 1.5, and its error ends there. The count on the screen and in ScrDigits still becomes 3.
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{{Box::Error, "'1.5' は整数ではありません.", ""}}));
    EXPECT_EQ(Edit("Edt_Digits")->text(), "3");
    EXPECT_EQ(form->ScreenValues().ScrDigits, 3);
}

// Start 995, ten values, spaces with three digits: the widest number has four.
class WidthCorrectionTest : public ChangeChainTest {
protected:
    WidthCorrectionTest()
    {
        Replace("Edt_StartNo", "995");
        // A program write of the selector runs no handler, so no question comes up yet and
        // Edt_Digits is not switched on; the next line does that by hand. Each test thus begins
        // with the conflict still unanswered.
        Control<QComboBox>("Cmb_Padding")->setCurrentIndex(IndexOf(Padding::Spaces));
        Edit("Edt_Digits")->setEnabled(true);
    }
};

TEST_F(WidthCorrectionTest, PickingAPaddingAsksAtOnceAndYesWidensTheDigits)
{
    dialogs.answers = {BoxAnswer::Yes};
    // Spaces is already the current entry, but a pick by the user reaches the handler all the
    // same, and the check finds 1004 too wide for three digits.
    Pick("Cmb_Padding", IndexOf(Padding::Spaces));
    EXPECT_EQ(dialogs.shown, std::vector<Box>{kQuestion});
    EXPECT_EQ(Edit("Edt_Digits")->text(), "4");
    // With the width corrected to 4, the values up to 999 get one space and those from 1000 on get
    // none.
    EXPECT_EQ(MemoLines(), (std::vector<std::string>{"D 995", "D 996", "D 997", "D 998", "D 999", "D1000", "D1001",
                                                     "D1002", "D1003", "D1004"}));
}

TEST_F(WidthCorrectionTest, PickingNoPaddingNeverAsks)
{
    // Without padding the digit count does not matter, so the same values raise no question and
    // the edit is switched off.
    Pick("Cmb_Padding", IndexOf(Padding::None));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(Edit("Edt_Digits")->isEnabled());
}

TEST_F(WidthCorrectionTest, NoFromThePreviewWritesLongerNumbersInFull)
{
    dialogs.answers = {BoxAnswer::No};
    Click("Btn_Preview");
    EXPECT_EQ(dialogs.shown, std::vector<Box>{kQuestion});
    EXPECT_EQ(Edit("Edt_Digits")->text(), "3");
    EXPECT_EQ(Memo()->line(0), "D995");
    EXPECT_EQ(Memo()->line(9), "D1004");
}

TEST_F(WidthCorrectionTest, AnAnswerOtherThanYesNoOrCancelActsAsNo)
{
    // The question does not offer Ok, so this stands for any unexpected answer: the digit count
    // stays and the list is still made.
    dialogs.answers = {BoxAnswer::Ok};
    Click("Btn_Preview");
    EXPECT_EQ(dialogs.shown, std::vector<Box>{kQuestion});
    EXPECT_EQ(Edit("Edt_Digits")->text(), "3");
    EXPECT_EQ(Memo()->line(0), "D995");
    EXPECT_EQ(Memo()->line(9), "D1004");
}

TEST_F(WidthCorrectionTest, CancelFromThePreviewLeavesTheMemoEmpty)
{
    dialogs.answers = {BoxAnswer::Cancel};
    Click("Btn_Preview");
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{kQuestion, {Box::Notice, "連番作成を中止しました。", ""}}));
    // Cancel does not bring the former preview back.
    EXPECT_EQ(Memo()->lineCount(), 0);
    EXPECT_EQ(Edit("Edt_Digits")->text(), "3");
}

TEST_F(WidthCorrectionTest, YesFromTheCopyShowsTheCorrectedQuietPreviewAndCopiesTheCorrectedList)
{
    Replace("Edt_DataCount", "500");
    dialogs.answers = {BoxAnswer::Yes};
    Click("Btn_Copy");

    EXPECT_EQ(dialogs.shown, (std::vector<Box>{kQuestion,
                                               {Box::Notice, "ﾃﾞｰﾀをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。\n( ｶｳﾝﾄ = 500 )", ""}}));
    EXPECT_EQ(Edit("Edt_Digits")->text(), "4");
    // The write into Edt_Digits ran a quiet preview in the middle of the copy.
    EXPECT_EQ(Memo()->lineCount(), 101);
    EXPECT_EQ(Memo()->line(0), "D 995");
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(copied.starts_with(CopiedLines({"D 995", "D 996"})));
    // The copy holds the whole list: its last value is 995 + 499 = 1494, and each of the 500
    // values ends in one line feed.
    EXPECT_TRUE(copied.ends_with(CopiedLines({"D1494"})));
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 500);
}

TEST_F(WidthCorrectionTest, NoFromTheCopyCopiesLongerNumbersInFull)
{
    dialogs.answers = {BoxAnswer::No};
    Click("Btn_Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              CopiedLines({"D995", "D996", "D997", "D998", "D999", "D1000", "D1001", "D1002", "D1003", "D1004"}));
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(WidthCorrectionTest, CancelFromTheCopyLeavesTheClipboardAndShowsOnlyTheCancellation)
{
    // A marker text: finding it again afterwards shows that the cancelled copy never wrote to the
    // clipboard.
    QGuiApplication::clipboard()->setText("kept");
    dialogs.answers = {BoxAnswer::Cancel};
    Click("Btn_Copy");
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{kQuestion, {Box::Notice, "連番作成を中止しました。", ""}}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

// One answer to the copy's question after a preview that was answered with No, with the boxes and
// the clipboard expected from it.
struct CopyAfterNoCase {
    BoxAnswer answer;  // to the copy's question
    std::vector<Box> copyBoxes;
    const char* copied;
    // Whether the clipboard and the memo hold the very same buffer, not just equal text.
    bool sharedWithTheMemo;
};

TEST_F(WidthCorrectionTest, AfterAPreviewAnsweredNoTheCopyAsksAgainAndOnlyNoSharesThePreviewsList)
{
    const std::string inFull =
        CopiedLines({"D995", "D996", "D997", "D998", "D999", "D1000", "D1001", "D1002", "D1003", "D1004"});
    const std::string corrected =
        CopiedLines({"D 995", "D 996", "D 997", "D 998", "D 999", "D1000", "D1001", "D1002", "D1003", "D1004"});
    const Box count{Box::Notice, "ﾃﾞｰﾀをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。\n( ｶｳﾝﾄ = 10 )", ""};
    // The table keeps bare pointers into inFull and corrected, so both strings must stay alive and
    // unchanged while the loop runs.
    const CopyAfterNoCase cases[] = {
        {BoxAnswer::No, {kQuestion, count}, inFull.c_str(), true},
        {BoxAnswer::Yes, {kQuestion, count}, corrected.c_str(), false},
        {BoxAnswer::Cancel, {kQuestion, {Box::Notice, "連番作成を中止しました。", ""}}, "kept", false},
    };
    for (const CopyAfterNoCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // The Yes case leaves the count at 4, with which the next preview would ask nothing, so
        // every round starts from 3 again.
        Write("Edt_Digits", "3");
        dialogs.answers = {BoxAnswer::No};
        Click("Btn_Preview");
        ASSERT_EQ(Memo()->contents().toStdString(), inFull);
        QGuiApplication::clipboard()->setText("kept");
        dialogs.shown.clear();

        dialogs.answers = {c.answer};
        Click("Btn_Copy");

        EXPECT_EQ(dialogs.shown, c.copyBoxes);
        const QByteArray copied = QGuiApplication::clipboard()->mimeData()->data("text/plain");
        EXPECT_EQ(copied.toStdString(), c.copied);
        // Equal addresses mean that QByteArray's implicit sharing kept one buffer for both.
        // constData is needed for this, since the non-const data would detach and copy. After Yes
        // the padded list differs from the memo's, so it has a buffer of its own.
        EXPECT_EQ(copied.constData() == Memo()->contents().constData(), c.sharedWithTheMemo);
    }
}

}  // namespace
