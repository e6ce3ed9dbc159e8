// What assistive technology learns of the window through Qt's accessibility interfaces:
// a name for every control, the labels tied to their fields, and the preview's text.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QLabel>

#include <string>
#include <utility>

#include "FormFixture.h"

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
    };
    int named = 0;
    for (const auto& [control, name] : names) {
        QWidget* widget = Control<QWidget>(control);
        // The widget's own property is checked for each row, drop-down lists included; the name
        // that Qt's interface gives out is compared separately below.
        EXPECT_EQ(widget->accessibleName(), name) << control;
        // On Linux Qt names a drop-down list by its current item, as AT-SPI expects, and
        // the label tied to it says what it is (below); elsewhere it takes this name.
#ifdef Q_OS_UNIX
        if (qobject_cast<QComboBox*>(widget)) {
            // A drop-down list counts as named although its interface is not asked, or the count
            // at the end would fall short.
            ++named;
            continue;
        }
#endif
        EXPECT_EQ(NameOf(widget), name) << control;
        ++named;
    }
    // Every control that takes the focus is in the table.
    int focusable = 0;
    // TabFocus is one bit of the policy, so StrongFocus and WheelFocus count too. A widget with a
    // focus proxy hands the focus on and is left out. isVisibleTo(form) goes by what would show
    // with the form, whether or not the form itself is on screen.
    for (const QWidget* widget : form->findChildren<QWidget*>())
        focusable += (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisibleTo(form.get());
    // A focusable control without a row in the table makes the two counts differ.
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
    };
    for (const auto& [label, field] : buddies) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Control<QLabel>(label)->buddy(), Control<QWidget>(field));
        QAccessibleInterface* fieldAccessible = Accessible(Control<QWidget>(field));
        ASSERT_NE(fieldAccessible, nullptr);
        bool labelled = false;
        // Asks from the field's side which interfaces label it; one of them must stand for this
        // very QLabel.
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

}  // namespace
