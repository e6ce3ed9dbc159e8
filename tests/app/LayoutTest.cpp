#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "app/widgets/EditText.h"
#include "tests/app/FormFixture.h"
#include "tests/app/ShownText.h"
#include "ui_TForm1.h"

namespace {

struct Placement {
    const char* name;
    const char* kind;
    const char* parent;
    QRect geometry;
    const char* caption;  // text, title or caption
};

// Every control, in the layout's order. Labels fit their caption, so only their
// place and height are fixed; edits widen where the font needs it for their longest
// texts, keeping their place and height. The summary labels show slot 1 from the start
// on; their caption in the layout is checked on its own below.
const Placement kLayout[] = {
    {"Label7", "QLabel", "Form1", {280, 12, 40, 12}, "ﾌﾟﾚﾋﾞｭｰ"},
    {"Label8", "QLabel", "Form1", {280, 200, 114, 12}, "(ﾌﾟﾚﾋﾞｭｰは最大100件)"},
    {"GroupBox1", "QGroupBox", "Form1", {8, 136, 145, 73}, "ﾌﾟﾚﾌｨｯｸｽ/ｻﾌｨｯｸｽ"},
    {"GroupBox2", "QGroupBox", "Form1", {160, 6, 113, 71}, "桁埋め"},
    {"GroupBox3", "QGroupBox", "Form1", {8, 8, 145, 121}, "ﾃﾞｰﾀ設定"},
    {"Memo1", "PreviewView", "Form1", {280, 32, 113, 165}, nullptr},
    {"Btn_Preview", "QPushButton", "Form1", {336, 8, 57, 19}, "更新"},
    {"GroupBox4", "QGroupBox", "Form1", {160, 82, 113, 103}, "ｻﾌﾞｱﾄﾞﾚｽ"},
    {"GroupBox5", "QGroupBox", "Form1", {8, 220, 385, 141}, "設定値 格納/取出"},
    {"Pnl_BottomBar", "QFrame", "Form1", {0, 216, 403, 41}, nullptr},
    {"Label1", "QLabel", "GroupBox3", {8, 43, 50, 12}, "開始番号:"},
    {"Label2", "QLabel", "GroupBox3", {8, 18, 49, 12}, "基数ﾀｲﾌﾟ:"},
    {"Label3", "QLabel", "GroupBox3", {8, 67, 30, 12}, "ｶｳﾝﾄ:"},
    {"Label6", "QLabel", "GroupBox3", {8, 91, 38, 12}, "増分量:"},
    {"Edt_StartNo", "QLineEdit", "GroupBox3", {64, 40, 65, 20}, "0"},
    {"Cmb_DataType", "QComboBox", "GroupBox3", {64, 16, 57, 20}, nullptr},
    {"Edt_DataCount", "QLineEdit", "GroupBox3", {64, 64, 41, 20}, "10"},
    {"Edt_Increment", "QLineEdit", "GroupBox3", {64, 88, 65, 20}, "1"},
    {"Label4", "QLabel", "GroupBox2", {8, 42, 26, 12}, "桁数:"},
    {"Label5", "QLabel", "GroupBox2", {8, 20, 25, 12}, "ﾀｲﾌﾟ:"},
    {"Edt_Digits", "QLineEdit", "GroupBox2", {40, 39, 25, 20}, "3"},
    {"Cmb_Padding", "QComboBox", "GroupBox2", {40, 16, 57, 20}, nullptr},
    {"Edt_Prefix", "QLineEdit", "GroupBox1", {80, 18, 57, 20}, "D"},
    {"Chk_Prefix", "QCheckBox", "GroupBox1", {8, 20, 71, 17}, "ﾌﾟﾚﾌｨｯｸｽ:"},
    {"Edt_Suffix", "QLineEdit", "GroupBox1", {80, 42, 57, 20}, ""},
    {"Chk_Suffix", "QCheckBox", "GroupBox1", {8, 44, 63, 17}, "ｻﾌｨｯｸｽ:"},
    {"Label9", "QLabel", "GroupBox4", {12, 78, 30, 12}, "ｶｳﾝﾄ:"},
    {"Label10", "QLabel", "GroupBox4", {12, 55, 35, 12}, "区切り:"},
    {"Chk_SubAddress_Enable", "QCheckBox", "GroupBox4", {8, 16, 49, 17}, "有効"},
    {"Edt_SubAddress_Delimiter", "QLineEdit", "GroupBox4", {52, 51, 53, 20}, "."},
    {"Edt_SubAddress_MaxCount", "QLineEdit", "GroupBox4", {52, 74, 29, 20}, "16"},
    {"Chk_SubAddress_Padding", "QCheckBox", "GroupBox4", {8, 32, 57, 17}, "桁埋め"},
    {"Label11", "QLabel", "GroupBox5", {8, 22, 16, 12}, "No."},
    {"Cmb_StoreNo", "QComboBox", "GroupBox5", {32, 18, 49, 20}, nullptr},
    {"Btn_Store", "QPushButton", "GroupBox5", {88, 18, 49, 21}, "格納"},
    {"Btn_Retrieve", "QPushButton", "GroupBox5", {144, 18, 49, 21}, "取出"},
    {"GroupBox6", "QGroupBox", "GroupBox5", {8, 44, 361, 89}, "ﾌﾟﾚﾋﾞｭｰ"},
    {"Btn_Save", "QPushButton", "GroupBox5", {232, 18, 65, 21}, "ﾌｧｲﾙ保存"},
    {"Btn_Load", "QPushButton", "GroupBox5", {304, 18, 65, 21}, "ﾌｧｲﾙ読出"},
    {"Label12", "QLabel", "GroupBox6", {8, 16, 50, 12}, "ﾃﾞｰﾀ設定:"},
    {"Label18", "QLabel", "GroupBox6", {8, 32, 38, 12}, "桁埋め:"},
    {"Label16", "QLabel", "GroupBox6", {8, 48, 51, 12}, "ﾌﾟﾚﾌｨｯｸｽ:"},
    {"Label17", "QLabel", "GroupBox6", {144, 48, 42, 12}, "ｻﾌｨｯｸｽ:"},
    {"Label19", "QLabel", "GroupBox6", {8, 64, 51, 12}, "ｻﾌﾞｱﾄﾞﾚｽ:"},
    {"Lbl_Prev_DataSetting", "QLabel", "GroupBox6", {64, 16, 24, 12}, nullptr},
    {"Lbl_Prev_Padding", "QLabel", "GroupBox6", {64, 32, 24, 12}, nullptr},
    {"Lbl_Prev_Prefix", "QLabel", "GroupBox6", {64, 48, 24, 12}, nullptr},
    {"Lbl_Prev_Suffix", "QLabel", "GroupBox6", {192, 48, 24, 12}, nullptr},
    {"Lbl_Prev_SubAddress", "QLabel", "GroupBox6", {64, 64, 24, 12}, nullptr},
    {"Bevel1", "QFrame", "Pnl_BottomBar", {0, 0, 403, 9}, nullptr},
    {"Btn_Copy", "QPushButton", "Pnl_BottomBar", {8, 8, 65, 25}, "コピー"},
    {"Btn_Exit", "QPushButton", "Pnl_BottomBar", {330, 8, 65, 25}, "終了"},
    {"Btn_Expand", "QPushButton", "Pnl_BottomBar", {96, 8, 57, 25}, "▼"},
};

QString CaptionOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {};
}

using LayoutTest = FormTest;

TEST_F(LayoutTest, EveryControlHasItsKindParentPlaceAndCaption)
{
    QWidget* slotArea = Control<QWidget>("GroupBox5");
    for (const Placement& p : kLayout) {
        SCOPED_TRACE(p.name);
        auto* widget = Control<QWidget>(QString::fromUtf8(p.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), p.kind);
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromUtf8(p.parent));
        // Collapsed, the slot area under the bottom bar is hidden, and with it whatever it holds.
        const bool inSlotArea = widget == slotArea || slotArea->isAncestorOf(widget);
        EXPECT_EQ(widget->isVisibleTo(form.get()), !inSlotArea);
        if (p.caption) {
            EXPECT_EQ(CaptionOf(widget), QString::fromUtf8(p.caption));
        }
        if (qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(widget->pos(), p.geometry.topLeft());
            EXPECT_EQ(widget->height(), p.geometry.height());
            EXPECT_EQ(widget->width(), widget->sizeHint().width());
        } else if (qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(widget->pos(), p.geometry.topLeft());
            EXPECT_EQ(widget->height(), p.geometry.height());
            EXPECT_GE(widget->width(), p.geometry.width());
        } else {
            EXPECT_EQ(widget->geometry(), p.geometry);
        }
    }
    // Expanded, every control of the layout shows.
    Click("Btn_Expand");
    for (const Placement& p : kLayout)
        EXPECT_TRUE(Control<QWidget>(QString::fromUtf8(p.name))->isVisibleTo(form.get())) << p.name;
}

TEST(LayoutFileTest, SummaryLabelsHoldDashesUntilTheFirstSummary)
{
    QWidget widget;
    Ui::TForm1 layout;
    layout.setupUi(&widget);
    for (const QLabel* label : {layout.Lbl_Prev_DataSetting, layout.Lbl_Prev_Padding, layout.Lbl_Prev_Prefix,
                                layout.Lbl_Prev_Suffix, layout.Lbl_Prev_SubAddress})
        EXPECT_EQ(label->text(), "----") << label->objectName().toStdString();
}

struct LongestText {
    const char* edit;
    int radix;  // the radix picked first; -1 leaves it
    const char* text;
};

// Whatever font and scale the window gets (the test command runs this suite with
// QT_SCALE_FACTOR=1.5 too).
TEST_F(LayoutTest, NumberEditsShowTheirLongestValuesWhole)
{
    const LongestText cases[] = {
        {"Edt_StartNo", series::IndexOf(series::Radix::Decimal), "-2147483648"},
        {"Edt_StartNo", series::IndexOf(series::Radix::Decimal), "2147483600"},
        {"Edt_StartNo", series::IndexOf(series::Radix::Octal), "37777777777"},
        {"Edt_StartNo", series::IndexOf(series::Radix::Hexadecimal), "FFFFFFFF"},
        {"Edt_DataCount", -1, "99999"},
        {"Edt_Increment", -1, "99999"},
        {"Edt_Increment", -1, "-9999"},
        {"Edt_Digits", -1, "99"},
        {"Edt_SubAddress_MaxCount", -1, "999"},
        {"Edt_EndNo", series::IndexOf(series::Radix::Decimal), "-2147483648"},
        {"Edt_EndNo", series::IndexOf(series::Radix::Octal), "37777777777"},
        {"Edt_EndNo", series::IndexOf(series::Radix::Hexadecimal), "FFFFFFFF"},
        {"Edt_SubStart", -1, "2147483647"},
        {"Edt_Columns", -1, "99999"},
        {"Edt_Repeat", -1, "99999"},
    };
    Click("Btn_ListArea");
    for (const LongestText& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.text);
        if (c.radix >= 0 && Control<QComboBox>("Cmb_DataType")->currentIndex() != c.radix)
            Pick("Cmb_DataType", c.radix);
        EXPECT_TRUE(ShowsWhole(Edit(c.edit), QString::fromUtf8(c.text)));
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// Every value (an edit, a summary of the slot) stays readable: no control of its
// group box lies above it (the later ones do), it runs into no control after it on
// its row, nor past the box's side.
void ExpectEveryValueReadable(const QWidget* form)
{
    for (const QGroupBox* box : form->findChildren<QGroupBox*>()) {
        const QList<QWidget*> controls = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QWidget* value = controls[i];
            if (!qobject_cast<const QLineEdit*>(value) && !value->objectName().startsWith("Lbl_Prev_"))
                continue;
            SCOPED_TRACE(value->objectName().toStdString());
            EXPECT_LT(value->geometry().right(), box->width() - 1);
            for (qsizetype j = 0; j < controls.size(); ++j) {
                const QWidget* other = controls[j];
                if (j > i || (j < i && other->x() > value->x())) {
                    EXPECT_FALSE(value->geometry().intersects(other->geometry())) << other->objectName().toStdString();
                }
            }
        }
    }
}

TEST_F(LayoutTest, EveryValueStaysReadableWithTheLongestValues)
{
    Write("Edt_Prefix", "WWWWWWWWWW");
    Control<QCheckBox>("Chk_Suffix")->setChecked(true);
    Write("Edt_Suffix", "WWWWWWWWWW");
    Write("Edt_StartNo", "-2147483648");
    Write("Edt_DataCount", "99999");
    Write("Edt_Increment", "-9999");
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    Write("Edt_SubAddress_MaxCount", "999");
    Write("Edt_SubAddress_Delimiter", "----------");
    dialogs.answers = {BoxAnswer::Ok};
    Click("Btn_Store");
    ExpectEveryValueReadable(form.get());

    // What does not fit (in the fonts of Linux's tests) is cut short with the whole
    // text at hand; a narrower font shows it whole.
    const auto* prefix = Control<QLabel>("Lbl_Prev_Prefix");
    if (prefix->text() != "WWWWWWWWWW") {
        EXPECT_EQ(prefix->toolTip(), "WWWWWWWWWW");
        EXPECT_EQ(prefix->accessibleName(), "WWWWWWWWWW");
        EXPECT_TRUE(prefix->text().startsWith("WWW") && prefix->text().endsWith(u'…')) << prefix->text().toStdString();
    } else {
        EXPECT_EQ(prefix->toolTip(), "");
    }
#ifdef Q_OS_LINUX
    EXPECT_NE(prefix->text(), "WWWWWWWWWW");
#endif
    EXPECT_EQ(Control<QLabel>("Lbl_Prev_Suffix")->text(), "WWWWWWWWWW");
}

TEST_F(LayoutTest, LaterControlsLieAboveEarlierOnes)
{
    // The bottom bar covers the slot area of the collapsed window.
    const QObjectList& children = form->children();
    const auto at = [&](const char* name) {
        return children.indexOf(form->findChild<QWidget*>(QString::fromUtf8(name)));
    };
    for (std::size_t i = 1; i < std::size(kLayout) && std::string(kLayout[i].parent) == "Form1"; ++i)
        EXPECT_LT(at(kLayout[i - 1].name), at(kLayout[i].name)) << kLayout[i].name;
    EXPECT_TRUE(Control<QWidget>("Pnl_BottomBar")->autoFillBackground());
}

TEST_F(LayoutTest, EditsLimitWhatIsTypedInCp932Bytes)
{
    const std::pair<const char*, int> limits[] = {
        {"Edt_StartNo", 11}, {"Edt_DataCount", 5}, {"Edt_Increment", 5}, {"Edt_Digits", 2},
        {"Edt_Prefix", 10}, {"Edt_Suffix", 10}, {"Edt_SubAddress_Delimiter", 0}, {"Edt_SubAddress_MaxCount", 3},
    };
    for (const auto& [name, limit] : limits) {
        auto* validator = qobject_cast<const EditTextValidator*>(Edit(name)->validator());
        ASSERT_NE(validator, nullptr) << name;
        EXPECT_EQ(validator->MaxBytes(), limit) << name;
    }

    Replace("Edt_DataCount", "1234567");
    EXPECT_EQ(Edit("Edt_DataCount")->text(), "12345");
    Replace("Edt_Prefix", "ｱｲｳｴｵｶｷｸｹｺｻ");  // one byte each
    EXPECT_EQ(Edit("Edt_Prefix")->text(), "ｱｲｳｴｵｶｷｸｹｺ");
    Replace("Edt_Prefix", "あいうえおか");  // two bytes each
    EXPECT_EQ(Edit("Edt_Prefix")->text(), "あいうえお");
}

// Whatever these edits hold is saved and comes back after a restart as it was: no
// character that reads back as another, no blank that would cut the text in two.
TEST_F(LayoutTest, TextEditsTakeOnlyWhatASaveBringsBack)
{
    using Blanks = EditTextValidator::Blanks;
    const std::pair<const char*, Blanks> blanks[] = {
        {"Edt_StartNo", Blanks::Anywhere},    {"Edt_DataCount", Blanks::Anywhere},
        {"Edt_Increment", Blanks::Anywhere},  {"Edt_Digits", Blanks::Anywhere},
        {"Edt_Prefix", Blanks::OnlyAtTheEnds}, {"Edt_Suffix", Blanks::OnlyAtTheEnds},
        {"Edt_SubAddress_Delimiter", Blanks::OnlyAtTheEnds}, {"Edt_SubAddress_MaxCount", Blanks::Anywhere},
    };
    for (const auto& [name, allowed] : blanks) {
        auto* validator = qobject_cast<const EditTextValidator*>(Edit(name)->validator());
        ASSERT_NE(validator, nullptr) << name;
        EXPECT_EQ(validator->AllowedBlanks(), allowed) << name;
    }

    struct Typing {
        const char* edit;
        const char* keys;
        const char* shown;
    };
    const Typing typings[] = {
        {"Edt_Prefix", "A B", "A "},
        {"Edt_Suffix", "x\u3000y z", "x\u3000y "},
        {"Edt_SubAddress_Delimiter", " - ", " - "},
        {"Edt_SubAddress_Delimiter", "  ", "  "},
        {"Edt_Prefix", "¥1", "1"},
        {"Edt_Suffix", "〜−‖", ""},
        {"Edt_SubAddress_Delimiter", "～\\", "～\\"},
    };
    for (const Typing& t : typings) {
        SCOPED_TRACE(std::string(t.edit) + " typed " + t.keys);
        Edit(t.edit)->setEnabled(true);
        Write(t.edit, "");
        Type(t.edit, QString::fromUtf8(t.keys));
        EXPECT_EQ(Edit(t.edit)->text(), QString::fromUtf8(t.shown));
    }

    // A paste that would bring either in is refused whole.
    for (const char* pasted : {"A B", "¥"}) {
        Write("Edt_Prefix", "D");
        QGuiApplication::clipboard()->setText(QString::fromUtf8(pasted));
        Edit("Edt_Prefix")->paste();
        EXPECT_EQ(Edit("Edt_Prefix")->text(), "D") << pasted;
    }
}

TEST_F(LayoutTest, ProgramWritesKeepTextsLongerThanTheLimit)
{
    Write("Edt_Prefix", "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(Edit("Edt_Prefix")->text(), "ABCDEFGHIJKLMNOP");
}

TEST_F(LayoutTest, StartsWithTheLayoutsChecksAndTheEnablingRulesApplied)
{
    EXPECT_TRUE(Control<QCheckBox>("Chk_Prefix")->isChecked());
    for (const char* name : {"Chk_Suffix", "Chk_SubAddress_Enable", "Chk_SubAddress_Padding"})
        EXPECT_FALSE(Control<QCheckBox>(name)->isChecked()) << name;
    for (const char* name : {"Edt_Prefix", "Edt_StartNo", "Edt_DataCount", "Edt_Increment", "Chk_Prefix",
                             "Chk_Suffix", "Chk_SubAddress_Enable", "Cmb_DataType", "Cmb_Padding", "Cmb_StoreNo"})
        EXPECT_TRUE(Control<QWidget>(name)->isEnabled()) << name;
    for (const char* name : {"Edt_Suffix", "Edt_Digits", "Edt_SubAddress_Delimiter", "Edt_SubAddress_MaxCount",
                             "Chk_SubAddress_Padding"})
        EXPECT_FALSE(Control<QWidget>(name)->isEnabled()) << name;
}

TEST_F(LayoutTest, SelectorsHoldTheirItemsWithTheFirstChoicesMade)
{
    const auto items = [&](const char* name) {
        QStringList texts;
        auto* box = Control<QComboBox>(name);
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    EXPECT_EQ(items("Cmb_DataType"), QStringList({"8", "10", "16"}));
    EXPECT_EQ(items("Cmb_Padding"), QStringList({"なし", "ｽﾍﾟｰｽ", "ｾﾞﾛ"}));
    EXPECT_EQ(items("Cmb_StoreNo"), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(Control<QComboBox>("Cmb_DataType")->currentIndex(), series::IndexOf(series::Radix::Decimal));
    EXPECT_EQ(Control<QComboBox>("Cmb_Padding")->currentIndex(), series::IndexOf(series::Padding::None));
    EXPECT_EQ(Control<QComboBox>("Cmb_StoreNo")->currentIndex(), 0);
    for (const char* name : {"Cmb_DataType", "Cmb_Padding", "Cmb_StoreNo"})
        EXPECT_FALSE(Control<QComboBox>(name)->isEditable()) << name;
}

TEST_F(LayoutTest, EveryControlWritesInTwelvePixelPGothic)
{
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
        EXPECT_EQ(widget->font().family(), "ＭＳ Ｐゴシック") << widget->objectName().toStdString();
        EXPECT_EQ(widget->font().pixelSize(), 12) << widget->objectName().toStdString();
    }
}

TEST_F(LayoutTest, TabGoesThroughTheControlsInTheLayoutsOrder)
{
    // One row for each group of the layout.
    // clang-format off
    const QStringList expected = {
        "Edt_Prefix", "Chk_Prefix", "Edt_Suffix", "Chk_Suffix",
        "Edt_Digits", "Cmb_Padding",
        "Edt_StartNo", "Cmb_DataType", "Edt_DataCount", "Edt_Increment",
        "Memo1", "Btn_Preview",
        "Chk_SubAddress_Enable", "Edt_SubAddress_Delimiter", "Edt_SubAddress_MaxCount", "Chk_SubAddress_Padding",
        "Cmb_StoreNo", "Btn_Store", "Btn_Retrieve", "Btn_Save", "Btn_Load",
        "Cmb_Preset", "Btn_PresetSave", "Btn_PresetDelete",
        "Edt_Template", "Btn_TemplateFields", "Edt_Header",
        "Edt_Columns", "Chk_Join", "Edt_Join", "Edt_Repeat",
        "Edt_SubStart", "Cmb_SubRadix", "Chk_Lowercase",
        "Chk_End", "Edt_EndNo", "Chk_Binary",
        "Cmb_Encoding", "Cmb_LineEnd",
        "Btn_Copy", "Btn_Exit", "Btn_Expand", "Btn_ListArea",
    };
    // clang-format on
    QStringList chain;
    QWidget* widget = Edit("Edt_Prefix");
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != Edit("Edt_Prefix"));
    EXPECT_EQ(chain, expected);
}

// The controls Tab and Shift+Tab visit from Edt_Prefix, in the order visited.
QStringList TabStops(QWidget* start, bool back)
{
    start->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (QWidget* focus = start;;) {
        QTest::keyClick(focus, back ? Qt::Key_Backtab : Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (!focus || focus == start || visited.size() > 40)
            break;
        visited << focus->objectName();
    }
    return visited;
}

TEST_F(LayoutTest, TabPassesTheSlotAreaByWhileTheWindowIsCollapsed)
{
    const QStringList slotArea = {"Cmb_StoreNo", "Btn_Store", "Btn_Retrieve", "Btn_Save", "Btn_Load"};
    QStringList collapsed = {
        "Chk_Prefix",    "Chk_Suffix",    "Cmb_Padding", "Edt_StartNo",  "Cmb_DataType",
        "Edt_DataCount", "Edt_Increment", "Memo1",       "Btn_Preview",  "Chk_SubAddress_Enable",
        "Btn_Copy",      "Btn_Exit",      "Btn_Expand",  "Btn_ListArea",
    };
    // The disabled edits are left out; Edt_Prefix is where the round starts.
    EXPECT_EQ(TabStops(Edit("Edt_Prefix"), false), collapsed);
    std::reverse(collapsed.begin(), collapsed.end());
    EXPECT_EQ(TabStops(Edit("Edt_Prefix"), true), collapsed);

    Click("Btn_Expand");
    const QStringList expanded = TabStops(Edit("Edt_Prefix"), false);
    for (const QString& name : slotArea)
        EXPECT_TRUE(expanded.contains(name)) << name.toStdString();
    EXPECT_EQ(expanded.indexOf("Btn_Load") + 1, expanded.indexOf("Btn_Copy"));
}

TEST_F(LayoutTest, WindowIsCentredFixedInSizeAndHasNoMaximiseBox)
{
    EXPECT_EQ(form->windowTitle(), "クイレットVer.0.04");
    EXPECT_EQ(form->size(), QSize(403, 257));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    const QPoint offset = form->geometry().center() - form->screen()->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2);  // rounding of odd sizes
}

TEST_F(LayoutTest, MemoAlwaysShowsItsVerticalScrollBar)
{
    EXPECT_EQ(Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

}  // namespace
