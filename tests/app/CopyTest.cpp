// The copy to the clipboard: its text, its count message, the wait cursor and its failures.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "series/SeriesGenerator.h"
#include "tests/app/FormFixture.h"

namespace {

class CopyTest : public FormTest {
protected:
    CopyTest()
    {
        QGuiApplication::clipboard()->setText("kept");
        // What the clipboard and the cursor hold while each box is up.
        dialogs.whileShown = [this](const Box&) {
            clipboardAtBox.push_back(QGuiApplication::clipboard()->text().toStdString());
            const QCursor* cursor = QGuiApplication::overrideCursor();
            waitCursorAtBox.push_back(cursor && cursor->shape() == Qt::WaitCursor);
        };
    }
    ~CopyTest() override { EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); }

    std::vector<std::string> clipboardAtBox;
    std::vector<bool> waitCursorAtBox;
};

Box CountMessage(const char* count)
{
    return {Box::Notice, std::string("ﾃﾞｰﾀをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。\n( ｶｳﾝﾄ = ") + count + " )", ""};
}

// The list's bytes on the clipboard.
QByteArray Clipboard() { return QGuiApplication::clipboard()->mimeData()->data("text/plain"); }

// "<prefix>0" to "<prefix><count - 1>".
std::vector<std::string> Numbered(const std::string& prefix, int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(prefix + std::to_string(i));
    return lines;
}

TEST_F(CopyTest, CopiesTheWholeListAndReportsItsLinesOnceTheClipboardHoldsIt)
{
    const std::string list = CopiedLines({"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9"});
    Click("Btn_Copy");
    EXPECT_EQ(dialogs.shown, std::vector<Box>{CountMessage("10")});
    EXPECT_EQ(clipboardAtBox, std::vector<std::string>{list});
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), list);
}

TEST_F(CopyTest, SubAddressesMultiplyTheLinesOnlyWhenSwitchedOn)
{
    Write("Edt_SubAddress_MaxCount", "16");
    Click("Btn_Copy");
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    Click("Btn_Copy");
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{CountMessage("10"), CountMessage("160")}));
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 160);
    EXPECT_TRUE(copied.starts_with(CopiedLines({"D0.0", "D0.1"})));
    EXPECT_TRUE(copied.ends_with(CopiedLines({"D9.15"})));
}

TEST_F(CopyTest, GivesTheClipboardUtf8PlainTextThatReadsBackAsUnicode)
{
    Write("Edt_Prefix", "ｱ漢");
    Write("Edt_DataCount", "2");
    Click("Btn_Copy");
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->data("text/plain").toStdString(), CopiedLines({"ｱ漢0", "ｱ漢1"}));
    EXPECT_EQ(mime->data("text/plain;charset=utf-8").toStdString(), CopiedLines({"ｱ漢0", "ｱ漢1"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), CopiedLines({"ｱ漢0", "ｱ漢1"}));
}

TEST_F(CopyTest, AFailedCheckLeavesTheClipboardAndShowsNoCount)
{
    Write("Edt_DataCount", "0");
    Click("Btn_Copy");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");

    Write("Edt_DataCount", "5");
    Write("Edt_Increment", "");
    Click("Btn_Copy");
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{{Box::Notice, "'増分量'を入力して下さい。", ""}}));
    EXPECT_EQ(waitCursorAtBox, std::vector<bool>{true});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(CopyTest, NoLinesLeaveTheClipboardAlone)
{
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    Write("Edt_SubAddress_MaxCount", "0");
    Click("Btn_Copy");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(CopyTest, TheWaitCursorShowsOverTheQuestionAndIsGoneAfterwards)
{
    Write("Edt_StartNo", "995");
    Control<QComboBox>("Cmb_Padding")->setCurrentIndex(series::IndexOf(series::Padding::Zeros));
    dialogs.answers = {BoxAnswer::Yes};
    Click("Btn_Copy");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(waitCursorAtBox, (std::vector<bool>{true, false}));
}

TEST_F(CopyTest, ADecimalStartThatIsNoIntegerShowsTheErrorAndCopiesNothing)
{
    Write("Edt_StartNo", "1-");
    Click("Btn_Copy");
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{{Box::Error, "'1-' は整数ではありません.", ""}}));
    EXPECT_EQ(waitCursorAtBox, std::vector<bool>{false});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(CopyTest, AListTooLargeForMemoryIsRefusedWithAMessageAndTheProgramGoesOn)
{
    // 99999 values of 999 lines with a 20 KB delimiter: about two terabytes.
    Write("Edt_SubAddress_Delimiter", QString(20'000, '.'));
    Write("Edt_SubAddress_MaxCount", "999");
    Write("Edt_DataCount", "99999");
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    const QByteArray memo = Memo()->contents();

    Click("Btn_Copy");
    Click("Btn_Preview");

    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const Box& box : dialogs.shown) {
        EXPECT_EQ(box.kind, Box::Error);
        EXPECT_TRUE(box.text.starts_with("ﾃﾞｰﾀが大きすぎるため作成できません。(約")) << box.text;
        EXPECT_TRUE(box.text.ends_with("MB)\nｶｳﾝﾄを減らして下さい。")) << box.text;
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(Memo()->contents(), memo);

    Write("Edt_DataCount", "2");
    Write("Edt_SubAddress_MaxCount", "1");
    Write("Edt_SubAddress_Delimiter", "-");
    Click("Btn_Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), CopiedLines({"D0-0", "D1-0"}));
}

// The clipboard and the memo hold one buffer: the list exists once in memory.
bool SharedWithTheMemo(const PreviewView* memo)
{
    return !memo->contents().isEmpty() && Clipboard().constData() == memo->contents().constData();
}

TEST_F(CopyTest, AfterAFullPreviewTheCopySharesTheMemosBytesWhichAreThoseOfAFreshList)
{
    Write("Edt_Prefix", "ｱ漢");
    Write("Edt_DataCount", "500");
    Click("Btn_Copy");  // the memo shows the quiet preview of ten values: a fresh list
    const QByteArray fresh = Clipboard();
    EXPECT_FALSE(SharedWithTheMemo(Memo()));
    EXPECT_EQ(fresh.toStdString(), CopiedLines(Numbered("ｱ漢", 500)));

    Click("Btn_Preview");
    Click("Btn_Copy");

    EXPECT_EQ(Clipboard(), fresh);
    EXPECT_TRUE(SharedWithTheMemo(Memo()));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(fresh));
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{CountMessage("500"), CountMessage("500")}));
    EXPECT_EQ(clipboardAtBox, (std::vector<std::string>{fresh.toStdString(), fresh.toStdString()}));
    EXPECT_EQ(Memo()->lineCount(), 500);
    EXPECT_EQ(Memo()->selectedBytes(), "ｱ漢0");
}

TEST_F(CopyTest, ADigitCountFromAFileShowsCutLinesCopiesThemWholeAndATooLargeListIsRefusedAtOnce)
{
    // Padding to a digit count no edit takes, as a file may hold: every number wider than
    // the memo shows.
    Control<QComboBox>("Cmb_Padding")->setCurrentIndex(series::IndexOf(series::Padding::Zeros));
    Write("Edt_DataCount", "3");
    Write("Edt_Digits", "200000");
    const std::string cut = "D" + std::string(series::kShownLineBytes - 1, '0') + std::string(series::kCutMark);
    EXPECT_EQ(MemoLines(), std::vector<std::string>(3, cut));
    Click("Btn_Preview");
    EXPECT_EQ(MemoLines(), std::vector<std::string>(3, cut));

    Click("Btn_Copy");
    const std::string zeros(199999, '0');
    EXPECT_EQ(Clipboard().toStdString(), CopiedLines({"D0" + zeros, "D" + zeros + "1", "D" + zeros + "2"}));
    EXPECT_FALSE(SharedWithTheMemo(Memo()));
    EXPECT_EQ(dialogs.shown, std::vector<Box>{CountMessage("3")});

    // The widest a file holds: numbers of two gigabytes, their list beyond any memory.
    Write("Edt_Digits", "2147483647");
    EXPECT_EQ(MemoLines(), std::vector<std::string>(3, cut));
    Write("Edt_DataCount", "99999");
    const QByteArray copied = Clipboard();
    Click("Btn_Copy");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].kind, Box::Error);
    EXPECT_TRUE(dialogs.shown[1].text.starts_with("ﾃﾞｰﾀが大きすぎるため作成できません。(約")) << dialogs.shown[1].text;
    EXPECT_EQ(Clipboard(), copied);
}

TEST_F(CopyTest, ASeriesThatWrapsAtEveryValueIsPreviewedAndRefusedWithTheSizeOfItsList)
{
    // A count and a step only a file holds: every value wraps past the 32-bit range.
    Write("Edt_Increment", "2147483647");
    Write("Edt_DataCount", "2147483647");
    PressEnter("Edt_DataCount");
    const std::vector<std::string> lines = MemoLines();
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"D0", "D2147483647", "D-2", "D2147483645"}));
    Write("Edt_SubAddress_MaxCount", "999");
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    EXPECT_EQ(Memo()->lineCount(), 999);

    Click("Btn_Copy");
    EXPECT_EQ(dialogs.shown,
              (std::vector<Box>{
                  {Box::Error, "ﾃﾞｰﾀが大きすぎるため作成できません。(約36197160MB)\nｶｳﾝﾄを減らして下さい。", ""}}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

struct AfterPreviewCase {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> copied;
};

TEST_F(CopyTest, AListTheMemoNoLongerShowsInFullIsGeneratedAnew)
{
    const AfterPreviewCase cases[] = {
        {"a quiet preview of the same values", [this] { PressEnter("Edt_DataCount"); },
         Numbered("D", 500)},
        {"a count typed without a preview", [this] { Write("Edt_DataCount", "20"); }, Numbered("D", 20)},
        {"a prefix typed", [this] { Write("Edt_Prefix", "E"); }, Numbered("E", 500)},
        // The list reads the same, but the setting is not: the whole setting must match.
        {"a sub-address count typed while they are off",
         [this] { Write("Edt_SubAddress_MaxCount", "3"); }, Numbered("D", 500)},
    };
    for (const AfterPreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        Write("Edt_Prefix", "D");
        Write("Edt_SubAddress_MaxCount", "16");
        Write("Edt_DataCount", "500");
        Click("Btn_Preview");
        ASSERT_EQ(Memo()->lineCount(), 500);
        c.change();

        Click("Btn_Copy");

        EXPECT_EQ(Clipboard().toStdString(), CopiedLines(c.copied));
        EXPECT_FALSE(SharedWithTheMemo(Memo()));
    }
}

}  // namespace
