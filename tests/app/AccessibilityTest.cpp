// What assistive technology learns of the window through Qt's accessibility interfaces:
// a window with a name for every control, the labels tied to their fields and the
// summary's captions to their values, nothing of the slot area while it is covered, and
// the preview's text.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QLabel>

#include <string>
#include <utility>

#include "tests/app/FormFixture.h"

namespace {

using AccessibilityTest = FormTest;

// A missing interface is recorded as a failure and then returned as null, so a caller has to check
// before using it; NameOf falls back to an empty name.
QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(accessible, nullptr);
    return accessible;
}

QString NameOf(QObject* object)
{
    QAccessibleInterface* accessible = Accessible(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(AccessibilityTest, EveryControlTheKeyboardReachesHasAName)
{
    const std::pair<const char*, const char*> names[] = {
        {"Edt_Prefix", "ﾌﾟﾚﾌｨｯｸｽ"},
        {"Chk_Prefix", "ﾌﾟﾚﾌｨｯｸｽ"},
        {"Edt_Suffix", "ｻﾌｨｯｸｽ"},
        {"Chk_Suffix", "ｻﾌｨｯｸｽ"},
        {"Edt_Digits", "桁数"},
        {"Cmb_Padding", "桁埋めﾀｲﾌﾟ"},
        {"Edt_StartNo", "開始番号"},
        {"Cmb_DataType", "基数ﾀｲﾌﾟ"},
        {"Edt_DataCount", "ｶｳﾝﾄ"},
        {"Edt_Increment", "増分量"},
        {"Memo1", "ﾌﾟﾚﾋﾞｭｰ"},
        {"Btn_Preview", "ﾌﾟﾚﾋﾞｭｰ更新"},
        {"Chk_SubAddress_Enable", "ｻﾌﾞｱﾄﾞﾚｽ有効"},
        {"Edt_SubAddress_Delimiter", "ｻﾌﾞｱﾄﾞﾚｽ区切り"},
        {"Edt_SubAddress_MaxCount", "ｻﾌﾞｱﾄﾞﾚｽｶｳﾝﾄ"},
        {"Chk_SubAddress_Padding", "ｻﾌﾞｱﾄﾞﾚｽ桁埋め"},
        {"Cmb_StoreNo", "設定値No."},
        {"Btn_Store", "設定値を格納"},
        {"Btn_Retrieve", "設定値を取出"},
        {"Btn_Save", "設定値をﾌｧｲﾙ保存"},
        {"Btn_Load", "設定値をﾌｧｲﾙ読出"},
        {"Btn_Copy", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"},
        {"Btn_Exit", "終了"},
        {"Btn_Expand", "設定値 格納/取出を表示"},
        {"Btn_ListArea", "ﾘｽﾄ形式を表示"},
        {"Cmb_Preset", "ﾌﾟﾘｾｯﾄ"},
        {"Btn_PresetSave", "ﾌﾟﾘｾｯﾄとして保存"},
        {"Btn_PresetDelete", "ﾌﾟﾘｾｯﾄを削除"},
        {"Edt_Template", "ﾃﾝﾌﾟﾚｰﾄ"},
        {"Btn_TemplateFields", "ﾌｨｰﾙﾄﾞを挿入"},
        {"Edt_Header", "ﾍｯﾀﾞｰ"},
        {"Edt_Columns", "列数"},
        {"Chk_Join", "列区切り"},
        {"Edt_Join", "列区切り"},
        {"Edt_Repeat", "繰返し"},
        {"Edt_SubStart", "ｻﾌﾞｱﾄﾞﾚｽ開始番号"},
        {"Cmb_SubRadix", "ｻﾌﾞｱﾄﾞﾚｽ基数"},
        {"Chk_Lowercase", "16進小文字"},
        {"Chk_End", "終了番号"},
        {"Edt_EndNo", "終了番号"},
        {"Chk_Binary", "2進数"},
        {"Cmb_Encoding", "保存する文字ｺｰﾄﾞ"},
        {"Cmb_LineEnd", "改行"},
    };
    int named = 0;
    for (const auto& [control, name] : names) {
        QWidget* widget = Control<QWidget>(control);
        EXPECT_EQ(widget->accessibleName(), name) << control;
        // On Linux Qt names a drop-down list by its current item, as AT-SPI expects, and
        // the label tied to it says what it is (below); elsewhere it takes this name.
#ifdef Q_OS_UNIX
        if (qobject_cast<QComboBox*>(widget)) {
            ++named;
            continue;
        }
#endif
        EXPECT_EQ(NameOf(widget), name) << control;
        ++named;
    }
    // Every control that takes the focus, the slot area's and the list area's once they
    // show, is in the table.
    Click("Btn_Expand");
    Click("Btn_ListArea");
    int focusable = 0;
    for (const QWidget* widget : form->findChildren<QWidget*>())
        focusable += (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisibleTo(form.get());
    EXPECT_EQ(focusable, named);
}

TEST_F(AccessibilityTest, TheExpandButtonSaysWhatItWillDo)
{
    Click("Btn_Expand");
    // The name tells what the next click does, so each click must change it: to "hide" once the
    // part is open, to "show" once it is closed.
    EXPECT_EQ(NameOf(Control<QWidget>("Btn_Expand")), "設定値 格納/取出を隠す");
    Click("Btn_Expand");
    EXPECT_EQ(NameOf(Control<QWidget>("Btn_Expand")), "設定値 格納/取出を表示");
}

TEST_F(AccessibilityTest, TheListAreaButtonSaysWhatItWillDo)
{
    QWidget* button = Control<QWidget>("Btn_ListArea");
    Click("Btn_ListArea");
    EXPECT_EQ(NameOf(button), "ﾘｽﾄ形式を隠す");
    EXPECT_EQ(button->toolTip(), "ﾘｽﾄ形式を隠す");
    Click("Btn_ListArea");
    EXPECT_EQ(NameOf(button), "ﾘｽﾄ形式を表示");
    EXPECT_EQ(button->toolTip(), "ﾘｽﾄ形式を表示");
}

TEST_F(AccessibilityTest, ALabelBesideAFieldIsItsBuddyAndLabelsItForAssistiveTechnology)
{
    const std::pair<const char*, const char*> buddies[] = {
        {"Label7", "Memo1"},
        {"Label1", "Edt_StartNo"},
        {"Label2", "Cmb_DataType"},
        {"Label3", "Edt_DataCount"},
        {"Label6", "Edt_Increment"},
        {"Label4", "Edt_Digits"},
        {"Label5", "Cmb_Padding"},
        {"Label10", "Edt_SubAddress_Delimiter"},
        {"Label9", "Edt_SubAddress_MaxCount"},
        {"Label11", "Cmb_StoreNo"},
        {"Label20", "Cmb_Preset"},
        {"Label21", "Edt_Template"},
        {"Label22", "Edt_Header"},
        {"Label23", "Edt_Columns"},
        {"Label24", "Edt_Repeat"},
        {"Label25", "Edt_SubStart"},
        {"Label26", "Cmb_SubRadix"},
        {"Label27", "Cmb_Encoding"},
        {"Label28", "Cmb_LineEnd"},
    };
    for (const auto& [label, field] : buddies) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Control<QLabel>(label)->buddy(), Control<QWidget>(field));
        QAccessibleInterface* fieldAccessible = Accessible(Control<QWidget>(field));
        ASSERT_NE(fieldAccessible, nullptr);
        bool labelled = false;
        for (const auto& [other, relation] : fieldAccessible->relations(QAccessible::Label))
            labelled = labelled || other->object() == Control<QLabel>(label);
        EXPECT_TRUE(labelled);
    }
}

TEST_F(AccessibilityTest, ThePreviewIsReadOnlyTextOfItsLinesInViewWithTheFirstLineSelected)
{
    QAccessibleInterface* memo = Accessible(Memo());
    ASSERT_NE(memo, nullptr);
    // The role is that of an editable text all the same; only the readOnly state tells that
    // nothing can be typed.
    EXPECT_EQ(memo->role(), QAccessible::EditableText);
    EXPECT_TRUE(memo->state().readOnly);
    EXPECT_TRUE(memo->state().multiLine);
    QAccessibleTextInterface* text = memo->textInterface();
    ASSERT_NE(text, nullptr);
    // The start's quiet preview: ten values, all of them in view.
    EXPECT_EQ(text->text(0, text->characterCount()), "D0\nD1\nD2\nD3\nD4\nD5\nD6\nD7\nD8\nD9");
    ASSERT_EQ(text->selectionCount(), 1);
    // -1 is no valid offset, so a selection call that sets nothing fails the comparison.
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    // The end offset is exclusive: 0 to 2 covers "D0" and leaves out its line feed.
    EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
}

TEST_F(AccessibilityTest, TheFormIsAWindowNamedByItsCaption)
{
    QAccessibleInterface* window = Accessible(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "クイレットVer.0.04");
    EXPECT_EQ(window->childCount(), form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
}

TEST_F(AccessibilityTest, TheSlotAreaIsHiddenWhileTheBottomBarCoversIt)
{
    // The slot area and its controls, without the parts Qt makes of them.
    QWidget* slotArea = Control<QWidget>("GroupBox5");
    QList<QWidget*> covered = {slotArea};
    for (QWidget* widget : slotArea->findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            covered << widget;
    ASSERT_EQ(covered.size(), 18);
    const auto hidden = [](QWidget* widget) { return Accessible(widget)->state().invisible; };
    for (bool expanded : {false, true, false}) {
        SCOPED_TRACE(expanded ? "expanded" : "collapsed");
        for (QWidget* widget : covered)
            EXPECT_EQ(hidden(widget), !expanded) << widget->objectName().toStdString();
        for (const char* shown : {"Btn_Expand", "Btn_Copy", "Memo1", "Label7", "GroupBox4"})
            EXPECT_FALSE(hidden(Control<QWidget>(shown))) << shown;
        Click("Btn_Expand");
    }
}

TEST_F(AccessibilityTest, EachValueOfTheSlotSummaryIsLabelledByItsCaption)
{
    const std::pair<const char*, const char*> captions[] = {
        {"Label12", "Lbl_Prev_DataSetting"}, {"Label18", "Lbl_Prev_Padding"},    {"Label16", "Lbl_Prev_Prefix"},
        {"Label17", "Lbl_Prev_Suffix"},      {"Label19", "Lbl_Prev_SubAddress"},
    };
    const auto related = [](QObject* from, QAccessible::Relation relation) {
        QList<QObject*> objects;
        for (const auto& [other, kind] : Accessible(from)->relations(relation))
            objects << other->object();
        return objects;
    };
    Click("Btn_Expand");
    for (const auto& [captionName, valueName] : captions) {
        SCOPED_TRACE(valueName);
        QLabel* caption = Control<QLabel>(captionName);
        QLabel* value = Control<QLabel>(valueName);
        // Labelled by its caption (and, as every control in a group box, by the box's title).
        EXPECT_TRUE(related(value, QAccessible::Label).contains(caption));
        EXPECT_EQ(related(caption, QAccessible::Labelled), QList<QObject*>{value});
        // Not the other way round.
        EXPECT_TRUE(related(value, QAccessible::Labelled).isEmpty());
        EXPECT_FALSE(related(caption, QAccessible::Label).contains(value));
        // Both still read as the texts they show, the value as it changes.
        for (QLabel* label : {caption, value}) {
            EXPECT_EQ(Accessible(label)->role(), QAccessible::StaticText);
            EXPECT_TRUE(Accessible(label)->state().readOnly);
            EXPECT_EQ(NameOf(label), label->text());
        }
        EXPECT_FALSE(Accessible(value)->state().invisible);
    }
    EXPECT_EQ(NameOf(Control<QLabel>("Lbl_Prev_Prefix")), "X");
    // The summary's box by a name of its own, not by the title of the box it lies in.
    EXPECT_EQ(NameOf(Control<QWidget>("GroupBox6")), "設定値ﾌﾟﾚﾋﾞｭｰ");
}

}  // namespace
