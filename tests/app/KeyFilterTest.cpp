// What each edit lets through from the keyboard, and Enter in the edits and on the buttons.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/FormFixture.h"

using series::Radix;

namespace {

using KeyFilterTest = FormTest;

constexpr Radix kOct = Radix::Octal;
constexpr Radix kDec = Radix::Decimal;
constexpr Radix kHex = Radix::Hexadecimal;

struct KeyCase {
    const char* edit;
    Radix radix;        // selected in Cmb_DataType
    const char* before;
    const char* typed;  // one character
    bool passes;
};

const KeyCase kKeyCases[] = {
    // Start number, decimal: digits, ".", and "-" into an empty edit only.
    {"Edt_StartNo", kDec, "1", "5", true},
    {"Edt_StartNo", kDec, "", "-", true},
    {"Edt_StartNo", kDec, "1", "-", false},
    {"Edt_StartNo", kDec, "1", ".", true},
    {"Edt_StartNo", kDec, "1", "A", false},
    {"Edt_StartNo", kDec, "1", " ", false},
    // Octal: 0 to 7 and ".".
    {"Edt_StartNo", kOct, "1", "7", true},
    {"Edt_StartNo", kOct, "1", "8", false},
    {"Edt_StartNo", kOct, "1", "9", false},
    {"Edt_StartNo", kOct, "1", ".", true},
    {"Edt_StartNo", kOct, "", "-", false},
    // Hexadecimal: digits, A to F in both cases, ".".
    {"Edt_StartNo", kHex, "1", "9", true},
    {"Edt_StartNo", kHex, "1", "A", true},
    {"Edt_StartNo", kHex, "1", "f", true},
    {"Edt_StartNo", kHex, "1", "G", false},
    {"Edt_StartNo", kHex, "1", "g", false},
    {"Edt_StartNo", kHex, "", "-", false},
    // Counts and digits: digits only, whatever the radix.
    {"Edt_DataCount", kHex, "1", "5", true},
    {"Edt_DataCount", kDec, "1", "-", false},
    {"Edt_DataCount", kHex, "1", "a", false},
    {"Edt_Digits", kDec, "1", "2", true},
    {"Edt_Digits", kDec, "1", "-", false},
    {"Edt_SubAddress_MaxCount", kDec, "1", "9", true},
    {"Edt_SubAddress_MaxCount", kDec, "1", ".", false},
    // Increment: digits and "-" anywhere.
    {"Edt_Increment", kDec, "1", "-", true},
    {"Edt_Increment", kDec, "1", "4", true},
    {"Edt_Increment", kDec, "1", "e", false},
    // Codes from 128 up never pass a filter.
    {"Edt_StartNo", kDec, "1", "５", false},
    {"Edt_DataCount", kDec, "1", "é", false},
    {"Edt_Increment", kDec, "1", "ｰ", false},
    {"Edt_Digits", kDec, "1", "¹", false},
    // Unfiltered edits take what code page 932 can write.
    {"Edt_Prefix", kDec, "", "ｱ", true},
    {"Edt_Suffix", kDec, "", "%", true},
    {"Edt_SubAddress_Delimiter", kDec, "", "漢", true},
    {"Edt_Prefix", kDec, "", "ä", false},
};

TEST_F(KeyFilterTest, EachEditLetsThroughWhatItsFilterAllows)
{
    // Enable everything, so that the edits take keys as they would from the user.
    for (const char* name : {"Edt_Suffix", "Edt_Digits", "Edt_SubAddress_Delimiter", "Edt_SubAddress_MaxCount"})
        Edit(name)->setEnabled(true);
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(std::string(c.edit) + " radix " + std::to_string(series::IndexOf(c.radix)) + " '" + c.typed + "'");
        Control<QComboBox>("Cmb_DataType")->setCurrentIndex(series::IndexOf(c.radix));
        Write(c.edit, QString::fromUtf8(c.before));
        Edit(c.edit)->end(false);
        Type(c.edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(Edit(c.edit)->text(), QString::fromUtf8(c.passes ? std::string(c.before) + c.typed : c.before));
    }
}

TEST_F(KeyFilterTest, MinusIsRefusedOnceTheStartHoldsTextEvenWhenAllOfItIsSelected)
{
    Replace("Edt_StartNo", "-");
    EXPECT_EQ(Edit("Edt_StartNo")->text(), "0");
    Edit("Edt_StartNo")->clear();
    Type("Edt_StartNo", "-12");
    EXPECT_EQ(Edit("Edt_StartNo")->text(), "-12");
}

TEST_F(KeyFilterTest, BackspaceDeleteAndTabWorkInFilteredEdits)
{
    Write("Edt_DataCount", "123");
    Edit("Edt_DataCount")->end(false);
    QTest::keyClick(Edit("Edt_DataCount"), Qt::Key_Backspace);
    EXPECT_EQ(Edit("Edt_DataCount")->text(), "12");
    Edit("Edt_DataCount")->home(false);
    QTest::keyClick(Edit("Edt_DataCount"), Qt::Key_Delete);
    EXPECT_EQ(Edit("Edt_DataCount")->text(), "2");

    Edit("Edt_StartNo")->setFocus();
    QTest::keyClick(Edit("Edt_StartNo"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>("Cmb_DataType"));
}

// The control character a Ctrl+letter shortcut types, as the keyboard sends it.
void SendControlKey(QWidget* edit, Qt::Key key, int code)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(code)));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier, QString(QChar(code)));
    QApplication::sendEvent(edit, &release);
}

TEST_F(KeyFilterTest, FilteredEditsDropCopyPasteCutAndUndoKeysButPasteFromTheMenu)
{
    QGuiApplication::clipboard()->setText("7");
    for (const char* name : {"Edt_StartNo", "Edt_DataCount", "Edt_Increment", "Edt_Digits", "Edt_SubAddress_MaxCount"}) {
        SCOPED_TRACE(name);
        QLineEdit* edit = Edit(name);
        edit->setEnabled(true);
        Write(name, "");
        Type(name, "1");
        edit->selectAll();
        SendControlKey(edit, Qt::Key_V, 22);
        SendControlKey(edit, Qt::Key_X, 24);
        SendControlKey(edit, Qt::Key_Z, 26);
        SendControlKey(edit, Qt::Key_C, 3);
        EXPECT_EQ(edit->text(), "1");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "7");

        edit->end(false);
        edit->paste();  // what the context menu's Paste does
        EXPECT_EQ(edit->text(), "17");
    }

    // An edit without a filter takes the shortcut.
    Write("Edt_Prefix", "");
    SendControlKey(Edit("Edt_Prefix"), Qt::Key_V, 22);
    EXPECT_EQ(Edit("Edt_Prefix")->text(), "7");
}

TEST_F(KeyFilterTest, FilteredEditsTakeNoInputMethodText)
{
    for (const char* name : {"Edt_StartNo", "Edt_DataCount", "Edt_Increment", "Edt_Digits", "Edt_SubAddress_MaxCount"})
        EXPECT_FALSE(Edit(name)->testAttribute(Qt::WA_InputMethodEnabled)) << name;
    EXPECT_TRUE(Edit("Edt_Prefix")->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(KeyFilterTest, PastedTextPassesTheFiltersButNotTheCodePage)
{
    Write("Edt_DataCount", "");
    QGuiApplication::clipboard()->setText("a-b");
    Edit("Edt_DataCount")->paste();
    EXPECT_EQ(Edit("Edt_DataCount")->text(), "a-b");

    Write("Edt_Prefix", "");
    QGuiApplication::clipboard()->setText("x€");
    Edit("Edt_Prefix")->paste();
    EXPECT_EQ(Edit("Edt_Prefix")->text(), "");
}

const char* const kAllEdits[] = {"Edt_Prefix", "Edt_Suffix", "Edt_Digits", "Edt_StartNo", "Edt_DataCount",
                                 "Edt_Increment", "Edt_SubAddress_Delimiter", "Edt_SubAddress_MaxCount"};

TEST_F(KeyFilterTest, EnterInAnyEditWithAnyModifierRefreshesTheQuietPreviewAndReachesTheEdit)
{
    for (const char* name : kAllEdits)
        Edit(name)->setEnabled(true);
    int count = 1;
    for (const char* name : kAllEdits) {
        for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
            SCOPED_TRACE(std::string(name) + " modifiers " + std::to_string(modifiers.toInt()));
            Write("Edt_DataCount", QString::number(count));  // no handler: nothing refreshes yet
            QSignalSpy returned(Edit(name), &QLineEdit::returnPressed);
            PressEnter(name, modifiers);
            EXPECT_EQ(Memo()->lineCount(), count);
            EXPECT_EQ(returned.count(), 1);
            count = count % 20 + 1;
        }
    }
    Write("Edt_DataCount", "3");
    QTest::keyClick(Edit("Edt_Prefix"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Memo()->lineCount(), 3);
}

TEST_F(KeyFilterTest, OtherKeysRefreshNothing)
{
    for (const char* name : kAllEdits)
        Edit(name)->setEnabled(true);
    Write("Edt_DataCount", "4");
    for (const char* name : kAllEdits)
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_F5, Qt::Key_Escape})
            QTest::keyClick(Edit(name), key);
    EXPECT_EQ(Memo()->lineCount(), 10);
}

const char* const kAllButtons[] = {"Btn_Preview", "Btn_Store", "Btn_Retrieve", "Btn_Save",
                                   "Btn_Load",    "Btn_Copy",  "Btn_Exit",     "Btn_Expand"};

struct PressKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(KeyFilterTest, ReturnAndKeypadEnterPressTheFocusedButtonOnceAsSpaceDoes)
{
    Click("Btn_Expand");  // the slot area's buttons show and take the focus
    for (const char* name : kAllButtons) {
        QPushButton* button = Control<QPushButton>(name);
        // What each button does is tested with the button; here only that it is pressed.
        QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
        for (const PressKey& press : {PressKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                      PressKey{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                                      PressKey{"Space", Qt::Key_Space, Qt::NoModifier}}) {
            SCOPED_TRACE(std::string(name) + " " + press.name);
            button->setFocus(Qt::TabFocusReason);
            QSignalSpy clicked(button, &QPushButton::clicked);
            QTest::keyClick(button, press.key, press.modifiers);
            EXPECT_EQ(clicked.count(), 1);
            EXPECT_EQ(QApplication::focusWidget(), button);
        }
    }
}

TEST_F(KeyFilterTest, EnterOnAButtonDoesWhatAClickDoes)
{
    QPushButton* expand = Control<QPushButton>("Btn_Expand");
    expand->setFocus(Qt::TabFocusReason);
    QTest::keyClick(expand, Qt::Key_Return);
    EXPECT_EQ(form->height(), 409);
    EXPECT_EQ(expand->text(), "▲");

    // The button's whole list, not the quiet preview's hundred lines or so.
    Write("Edt_DataCount", "500");
    QPushButton* preview = Control<QPushButton>("Btn_Preview");
    preview->setFocus(Qt::TabFocusReason);
    QTest::keyClick(preview, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Memo()->lineCount(), 500);

    QPushButton* exit = Control<QPushButton>("Btn_Exit");
    exit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(exit, Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(KeyFilterTest, EnterInAnEditPressesNoButton)
{
    Click("Btn_Expand");
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (const char* name : kAllButtons) {
        EXPECT_FALSE(Control<QPushButton>(name)->isDefault()) << name;
        clicks.push_back(std::make_unique<QSignalSpy>(Control<QPushButton>(name), &QPushButton::clicked));
    }
    for (const char* name : kAllEdits) {
        Edit(name)->setEnabled(true);
        Edit(name)->setFocus(Qt::TabFocusReason);
        PressEnter(name);
        QTest::keyClick(Edit(name), Qt::Key_Enter, Qt::KeypadModifier);
    }
    for (std::size_t i = 0; i < clicks.size(); ++i)
        EXPECT_EQ(clicks[i]->count(), 0) << kAllButtons[i];
}

}  // namespace
