// The ten slots: store and retrieve after their questions, and the summary of the selected one.
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include "storage/SlotFile.h"
#include "tests/app/FormFixture.h"

using series::IndexOf;

namespace {

class SlotsTest : public FormTest {
protected:
    SlotsTest() { Click("Btn_Expand"); }

    void Store(BoxAnswer answer)
    {
        dialogs.answers.push_back(answer);
        Click("Btn_Store");
    }
    void Retrieve(BoxAnswer answer)
    {
        dialogs.answers.push_back(answer);
        Click("Btn_Retrieve");
    }
    void Tick(const char* box) { QTest::mouseClick(Control<QCheckBox>(box), Qt::LeftButton); }
};

TEST_F(SlotsTest, EverySlotSummarisesTheBuiltInDefaultsAtStart)
{
    EXPECT_EQ(SlotSummary(), kDefaultSlotSummary);
    for (int index : {4, 9, 0}) {
        Pick("Cmb_StoreNo", index);
        EXPECT_EQ(SlotSummary(), kDefaultSlotSummary) << index;
    }
    for (const QLabel* label : form->findChildren<QLabel*>(QRegularExpression("^Lbl_Prev_"))) {
        EXPECT_EQ(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
}

TEST_F(SlotsTest, StoreAsksWithTheSlotCountedFromOneAndStoresOnlyOnOk)
{
    Pick("Cmb_DataType", IndexOf(series::Radix::Hexadecimal));
    Replace("Edt_StartNo", "FF");
    Pick("Cmb_StoreNo", 2);
    dialogs.shown.clear();
    const std::vector<std::string> memo = MemoLines();

    Store(BoxAnswer::Cancel);
    EXPECT_EQ(form->Slots[2], form->Slots[0]);
    EXPECT_EQ(SlotSummary(), kDefaultSlotSummary);
    EXPECT_EQ(Edit("Edt_StartNo")->text(), "FF");
    EXPECT_EQ(MemoLines(), memo);

    Store(BoxAnswer::Ok);
    const std::string question = "現在の設定値をNo.3に格納します。\n既存のﾃﾞｰﾀは上書きされますが、よろしいですか？";
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{{Box::OkCancel, question, "設定値の格納"},
                                               {Box::OkCancel, question, "設定値の格納"}}));
    EXPECT_EQ(form->Slots[2], form->Current);
    EXPECT_EQ(SlotSummary(), (std::vector<std::string>{"基数: 16  開始番号: 255  ｶｳﾝﾄ: 10  増分量: 1", "D", "-",
                                                       "ﾀｲﾌﾟ: なし  桁数: 3",
                                                       "無効  桁埋: -  区切り: [ . ]  ｶｳﾝﾄ: 16"}));
    EXPECT_EQ(MemoLines(), memo);
    EXPECT_EQ(form->Slots[3], form->Slots[0]);
}

TEST_F(SlotsTest, RetrieveAsksAndOnOkBringsTheSlotBackWithAQuietPreview)
{
    Pick("Cmb_StoreNo", 9);
    dialogs.shown.clear();
    const std::vector<std::string> memo = MemoLines();

    Retrieve(BoxAnswer::Cancel);
    EXPECT_EQ(Edit("Edt_Prefix")->text(), "D");
    EXPECT_EQ(MemoLines(), memo);

    Retrieve(BoxAnswer::Ok);
    const std::string question = "設定値をNo.10から読出します。\nよろしいですか？";
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{{Box::OkCancel, question, "設定値の読出し"},
                                               {Box::OkCancel, question, "設定値の読出し"}}));
    EXPECT_EQ(Edit("Edt_Prefix")->text(), "X");
    EXPECT_EQ(Control<QComboBox>("Cmb_Padding")->currentIndex(), IndexOf(series::Padding::Zeros));
    EXPECT_EQ(form->Current, form->Slots[9]);
    EXPECT_EQ(Memo()->line(0), "X000");
    EXPECT_EQ(Memo()->lineCount(), 10);
    EXPECT_EQ(SlotSummary(), kDefaultSlotSummary);
}

TEST_F(SlotsTest, AStoreAndRetrieveGivesBackTheSameSettingAndPreview)
{
    Tick("Chk_SubAddress_Enable");
    Type("Edt_SubAddress_Delimiter", "ｰ");
    Tick("Chk_Suffix");
    Type("Edt_Suffix", "番地");
    Replace("Edt_Increment", "-3");
    PressEnter("Edt_Increment");
    const series::SERIES_SETTING stored = form->Current;
    const std::vector<std::string> memo = MemoLines();
    Store(BoxAnswer::Ok);
    EXPECT_EQ(SlotSummary(), (std::vector<std::string>{"基数: 10  開始番号: 0  ｶｳﾝﾄ: 10  増分量: -3", "D", "番地",
                                                       "ﾀｲﾌﾟ: なし  桁数: 3",
                                                       "有効  桁埋: -  区切り: [ .ｰ ]  ｶｳﾝﾄ: 16"}));

    Replace("Edt_Prefix", "Q");
    Pick("Cmb_DataType", IndexOf(series::Radix::Octal));
    Retrieve(BoxAnswer::Ok);
    EXPECT_EQ(form->Current, stored);
    EXPECT_EQ(MemoLines(), memo);
}

TEST_F(SlotsTest, AnEmptyStartIsStoredAsMinusOneAndComesBackAsMinusOne)
{
    Edit("Edt_StartNo")->clear();
    Store(BoxAnswer::Ok);
    EXPECT_EQ(SlotSummary()[0], "基数: 10  開始番号: -1  ｶｳﾝﾄ: 10  増分量: 1");
    Replace("Edt_StartNo", "5");
    Retrieve(BoxAnswer::Ok);
    EXPECT_EQ(Edit("Edt_StartNo")->text(), "-1");
}

TEST_F(SlotsTest, APrefixOrSuffixThatIsOffOrEmptyIsStoredAsNoneAndComesBackOff)
{
    struct Case {
        const char* box;
        const char* edit;
        bool untick;  // else the box stays ticked and the edit is emptied
        int label;
    };
    for (const Case& c : {Case{"Chk_Prefix", "Edt_Prefix", true, 1}, Case{"Chk_Prefix", "Edt_Prefix", false, 1},
                          Case{"Chk_Suffix", "Edt_Suffix", true, 2}, Case{"Chk_Suffix", "Edt_Suffix", false, 2}}) {
        SCOPED_TRACE(std::string(c.edit) + (c.untick ? " unticked" : " empty"));
        Control<QCheckBox>(c.box)->setChecked(true);
        Write(c.edit, "ab");
        if (c.untick)
            Tick(c.box);
        else
            Edit(c.edit)->clear();
        Store(BoxAnswer::Ok);
        EXPECT_EQ(SlotSummary()[c.label], "-");

        Control<QCheckBox>(c.box)->setChecked(true);
        Write(c.edit, "cd");
        Retrieve(BoxAnswer::Ok);
        EXPECT_FALSE(Control<QCheckBox>(c.box)->isChecked());
        EXPECT_EQ(Edit(c.edit)->text(), "");
    }
}

TEST_F(SlotsTest, ARetrieveBringsTheDependentControlsInStepWithTheRetrievedSwitches)
{
    // Slot 1: prefix off, suffix on, no padding, sub-addresses on; slot 2: the opposite.
    Tick("Chk_Prefix");
    Tick("Chk_Suffix");
    Type("Edt_Suffix", "s");
    Tick("Chk_SubAddress_Enable");
    Store(BoxAnswer::Ok);
    Pick("Cmb_StoreNo", 1);
    Tick("Chk_Prefix");
    Tick("Chk_Suffix");
    Tick("Chk_SubAddress_Enable");
    Pick("Cmb_Padding", IndexOf(series::Padding::Spaces));
    Store(BoxAnswer::Ok);

    const auto enabled = [&] {
        std::vector<bool> states;
        for (const char* name : {"Edt_Prefix", "Edt_Suffix", "Edt_Digits", "Edt_SubAddress_Delimiter",
                                 "Edt_SubAddress_MaxCount", "Chk_SubAddress_Padding"})
            states.push_back(Control<QWidget>(name)->isEnabled());
        return states;
    };
    Pick("Cmb_StoreNo", 0);
    Retrieve(BoxAnswer::Ok);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false, true, true, true}));
    EXPECT_EQ(Edit("Edt_Prefix")->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    Pick("Cmb_StoreNo", 1);
    Retrieve(BoxAnswer::Ok);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(Edit("Edt_Prefix")->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
}

TEST_F(SlotsTest, PickingAnotherSlotChangesOnlyTheSummary)
{
    Replace("Edt_DataCount", "7");
    Store(BoxAnswer::Ok);
    const std::vector<std::string> stored = SlotSummary();
    Replace("Edt_DataCount", "9");
    const std::vector<std::string> memo = MemoLines();
    const storage::SlotArray before = form->Slots;

    Pick("Cmb_StoreNo", 1);
    EXPECT_EQ(SlotSummary(), kDefaultSlotSummary);
    Pick("Cmb_StoreNo", 0);
    EXPECT_EQ(SlotSummary(), stored);
    EXPECT_EQ(Edit("Edt_DataCount")->text(), "9");
    EXPECT_EQ(MemoLines(), memo);
    EXPECT_EQ(form->Slots, before);

    // Only the user's pick redraws the summary.
    Control<QComboBox>("Cmb_StoreNo")->setCurrentIndex(1);
    EXPECT_EQ(SlotSummary(), stored);
}

TEST_F(SlotsTest, TheSummaryNamesOnlyWhatTheSelectorsListAndShowsTextsAsTheyAre)
{
    form->Slots[0].Radix = 7;
    form->Slots[0].Padding = -1;
    form->Slots[0].Start_No = -2147483647 - 1;
    form->Slots[0].SubAdd_Enable = true;
    form->Slots[0].SubAdd_Padding = true;
    form->Slots[0].SubAdd_Delimiter = "";
    form->Slots[0].Prefix_Str = "<b>x</b>";
    form->ShowSlotSummary(0);
    EXPECT_EQ(SlotSummary(), (std::vector<std::string>{"基数:   開始番号: -2147483648  ｶｳﾝﾄ: 10  増分量: 1",
                                                       "<b>x</b>", "-", "ﾀｲﾌﾟ:   桁数: 3",
                                                       "有効  桁埋: 有  区切り: [  ]  ｶｳﾝﾄ: 16"}));
}

TEST_F(SlotsTest, AStartTextThatIsNotAnIntegerStopsEverySlotHandlerBeforeItsQuestion)
{
    Write("Edt_StartNo", "-");
    form->Slots[1].Count = 99;
    const storage::SlotArray before = form->Slots;
    Click("Btn_Store");
    Click("Btn_Retrieve");
    Pick("Cmb_StoreNo", 1);
    const Box error{Box::Error, "'-' は整数ではありません.", ""};
    EXPECT_EQ(dialogs.shown, (std::vector<Box>{error, error, error}));
    EXPECT_EQ(form->Slots, before);
    EXPECT_EQ(SlotSummary(), kDefaultSlotSummary);
}

}  // namespace
