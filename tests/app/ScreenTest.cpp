// Controls to screen values to Current and back, the defaults, the selectors and the enabling rules.
#include <QApplication>

#include "series/IntegerText.h"
#include "tests/app/FormFixture.h"

using series::IndexOf;
using series::Padding;
using series::Radix;
using series::SERIES_SETTING;

namespace {

using ScreenTest = FormTest;

// Used in both directions: `text` read in `radix` must give `value`, and `value` written in
// `radix` must give `text`.
struct StartCase {
    Radix radix;
    const char* text;
    int32_t value;
};

TEST_F(ScreenTest, ReadsTheStartNumberInTheSelectedRadix)
{
    // An empty text reads as -1 in every radix. Octal and hexadecimal texts are taken as 32-bit
    // patterns, so FFFFFFFF and 37777777777, both 2^32 - 1, become -1. In "3.7" the point adds
    // nothing but holds the eights place, so the 3 counts 64 and the result is 199. In "1ｱ" the
    // second character holds the units place, which makes the 1 worth 16; counted in its three
    // UTF-8 bytes it would be worth 4096.
    const StartCase cases[] = {
        {Radix::Octal, "", -1}, {Radix::Decimal, "", -1}, {Radix::Hexadecimal, "", -1},
        {Radix::Octal, "377", 255}, {Radix::Decimal, "255", 255},
        {Radix::Hexadecimal, "FF", 255}, {Radix::Hexadecimal, "ff", 255},
        {Radix::Decimal, "-1", -1}, {Radix::Decimal, "-2147483648", INT32_MIN},
        {Radix::Hexadecimal, "FFFFFFFF", -1}, {Radix::Octal, "37777777777", -1},
        {Radix::Octal, "3.7", 3 * 64 + 7},  // a skipped character keeps its place value
        {Radix::Hexadecimal, "1ｱ", 16},     // counted in CP932 bytes: ｱ is one
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.text);
        Control<QComboBox>("Cmb_DataType")->setCurrentIndex(IndexOf(c.radix));
        Write("Edt_StartNo", QString::fromUtf8(c.text));
        form->ReadScreen();
        EXPECT_EQ(form->ScreenValues().ScrRadix, IndexOf(c.radix));
        EXPECT_EQ(form->ScreenValues().ScrStartNo, c.value);
        EXPECT_EQ(form->Current.Start_No, c.value);
    }
}

TEST_F(ScreenTest, ReadsCountsLenientlyAsZero)
{
    // A text counts only as a whole: "1-2" gives 0, not the 1 it begins with. Negative numbers
    // pass through and are not raised to 0.
    const std::pair<const char*, int32_t> cases[] = {{"", 0}, {"-", 0}, {"1-2", 0}, {"abc", 0}, {"42", 42}, {"-7", -7}};
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        // All four edits hold the same text, so one expected value serves for each field.
        for (const char* edit : {"Edt_DataCount", "Edt_Increment", "Edt_Digits", "Edt_SubAddress_MaxCount"})
            Write(edit, QString::fromUtf8(text));
        form->ReadScreen();
        const storage::SCREEN_VALUES& screen = form->ScreenValues();
        EXPECT_EQ(screen.ScrCount, value);
        EXPECT_EQ(screen.ScrIncrement, value);
        EXPECT_EQ(screen.ScrDigits, value);
        EXPECT_EQ(screen.ScrSubAddCount, value);
    }
}

TEST_F(ScreenTest, KeepsASwitchedOffPrefixOnScreenButNotInCurrent)
{
    Control<QCheckBox>("Chk_Prefix")->setChecked(false);
    Write("Edt_Prefix", "abc");
    // The read keeps both sides: the screen values remember what was typed, while Current
    // expresses "off" as an empty prefix. Code that builds from Current therefore needs no
    // separate switch.
    form->ReadScreen();
    EXPECT_EQ(form->ScreenValues().ScrPrefix, "abc");
    EXPECT_EQ(form->Current.Prefix_Str, "");
}

TEST_F(ScreenTest, AStartTextThatIsNoIntegerStopsTheReadAfterTheRadix)
{
    // Begins in octal so that the later change to decimal can be seen in the screen values
    // although the read fails.
    Control<QComboBox>("Cmb_DataType")->setCurrentIndex(IndexOf(Radix::Octal));
    form->ReadScreen();
    const SERIES_SETTING before = form->Current;
    Control<QComboBox>("Cmb_StoreNo")->setCurrentIndex(4);
    Control<QComboBox>("Cmb_DataType")->setCurrentIndex(IndexOf(Radix::Decimal));
    Write("Edt_StartNo", "-");
    // Comes after the start number in the order of reading, so this 7 must not arrive: the count
    // stays at 10 below.
    Write("Edt_DataCount", "7");

    // The inner catch checks the message and throws again, because EXPECT_THROW looks only at the
    // type and needs the exception to leave the block.
    EXPECT_THROW(
        {
            try {
                form->ReadScreen();
            } catch (const series::EConvertError& e) {
                EXPECT_STREQ(e.what(), "'-' は整数ではありません");
                throw;
            }
        },
        series::EConvertError);
    // The read fills the screen values in order, so the slot and the radix taken before the
    // failure stay changed.
    EXPECT_EQ(form->ScreenValues().StoreIndex, 4);
    EXPECT_EQ(form->ScreenValues().ScrRadix, IndexOf(Radix::Decimal));
    EXPECT_EQ(form->ScreenValues().ScrCount, 10);
    // Current must not be left half updated: after a failed read it is still the whole setting of
    // the last good one.
    EXPECT_EQ(form->Current, before);
}

TEST_F(ScreenTest, WritesTheStartNumberInTheRadixOfTheSetting)
{
    // The way back from the reading test: -1 is written as its unsigned 32-bit pattern in octal
    // and hexadecimal but with a sign in decimal. Hexadecimal digits come out in upper case.
    const StartCase cases[] = {
        {Radix::Octal, "377", 255}, {Radix::Decimal, "255", 255}, {Radix::Hexadecimal, "FF", 255},
        {Radix::Octal, "37777777777", -1}, {Radix::Decimal, "-1", -1}, {Radix::Hexadecimal, "FFFFFFFF", -1},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.text);
        form->Current.Radix = IndexOf(c.radix);
        form->Current.Start_No = c.value;
        form->CurrentToScreen();
        EXPECT_EQ(Edit("Edt_StartNo")->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(Control<QComboBox>("Cmb_DataType")->currentIndex(), IndexOf(c.radix));
    }
}

TEST_F(ScreenTest, ARadixOutsideTheListLeavesTheStartTextAndSelectsNothing)
{
    Write("Edt_StartNo", "12");
    form->ReadScreen();
    // The list has no entry for this index, so there is no base in which to write the 99.
    form->Current.Radix = 5;
    form->Current.Start_No = 99;
    form->CurrentToScreen();
    EXPECT_EQ(Edit("Edt_StartNo")->text(), "12");
    EXPECT_EQ(Control<QComboBox>("Cmb_DataType")->currentIndex(), -1);
    form->ReadScreen();
    // With no radix selected the "12" still on the screen is not parsed; the read gives the 99
    // from Current instead.
    EXPECT_EQ(form->ScreenValues().ScrStartNo, 99);
}

TEST_F(ScreenTest, WritesEveryControlWithoutRunningAHandler)
{
    SERIES_SETTING s;
    s.Radix = IndexOf(Radix::Hexadecimal);
    s.Start_No = 0x12345;
    s.Count = 20;
    s.Increment = -3;
    // There is no flag for the switch in the setting: an empty prefix unchecks its box and a
    // non-empty suffix checks its own.
    s.Prefix_Str = "";
    s.Suffix_Str = "ｻ";
    s.Padding = IndexOf(Padding::Spaces);
    s.Digits = 2;  // narrower than the start text: a write never widens it
    s.SubAdd_Enable = true;
    s.SubAdd_Padding = true;
    s.SubAdd_Delimiter = "-";
    s.SubAdd_Count = 8;
    // Text that the write must clear, since the setting's prefix is empty.
    Write("Edt_Prefix", "kept while off");
    // Taken after the last edit and before the write, so a difference later can only come from a
    // preview run by CurrentToScreen().
    const std::vector<std::string> memo = MemoLines();

    form->Current = s;
    form->CurrentToScreen();

    EXPECT_EQ(Edit("Edt_StartNo")->text(), "12345");
    EXPECT_EQ(Edit("Edt_DataCount")->text(), "20");
    EXPECT_EQ(Edit("Edt_Increment")->text(), "-3");
    EXPECT_FALSE(Control<QCheckBox>("Chk_Prefix")->isChecked());
    EXPECT_EQ(Edit("Edt_Prefix")->text(), "");
    EXPECT_TRUE(Control<QCheckBox>("Chk_Suffix")->isChecked());
    EXPECT_EQ(Edit("Edt_Suffix")->text(), "ｻ");
    EXPECT_EQ(Control<QComboBox>("Cmb_Padding")->currentIndex(), IndexOf(Padding::Spaces));
    EXPECT_EQ(Edit("Edt_Digits")->text(), "2");
    EXPECT_TRUE(Control<QCheckBox>("Chk_SubAddress_Enable")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("Chk_SubAddress_Padding")->isChecked());
    EXPECT_EQ(Edit("Edt_SubAddress_Delimiter")->text(), "-");
    EXPECT_EQ(Edit("Edt_SubAddress_MaxCount")->text(), "8");
    // No enabling rule, preview or widening ran.
    EXPECT_TRUE(Edit("Edt_Prefix")->isEnabled());
    EXPECT_FALSE(Edit("Edt_Suffix")->isEnabled());
    EXPECT_FALSE(Edit("Edt_SubAddress_Delimiter")->isEnabled());
    EXPECT_EQ(MemoLines(), memo);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(form->Current, s);

    // Reading back what was written must give the same setting, so no field may be lost or altered
    // on the way through the controls.
    form->ReadScreen();
    EXPECT_EQ(form->Current, s);
}

TEST_F(ScreenTest, SetDefaultsFillsCurrentAndEverySlotButTouchesNoControl)
{
    // The start read the controls ("D", no padding); the slots kept the defaults.
    SERIES_SETTING defaults;
    defaults.Radix = IndexOf(Radix::Decimal);
    defaults.Count = 10;
    defaults.Increment = 1;
    defaults.Prefix_Str = "X";
    defaults.Padding = IndexOf(Padding::Zeros);
    defaults.Digits = 3;
    defaults.SubAdd_Delimiter = ".";
    defaults.SubAdd_Count = 16;
    for (const SERIES_SETTING& slot : form->Slots)
        EXPECT_EQ(slot, defaults);
    EXPECT_EQ(form->Current.Prefix_Str, "D");

    // Moves the screen and one slot away from the defaults first, so that the checks below can
    // tell what was reset and what was left alone.
    Control<QComboBox>("Cmb_StoreNo")->setCurrentIndex(3);
    form->ReadScreen();
    form->Slots[5].Count = 77;
    form->SetDefaults();
    EXPECT_EQ(form->Current, defaults);
    EXPECT_EQ(form->Slots[5], defaults);
    EXPECT_EQ(form->ScreenValues().StoreIndex, 3);
    // Current now has the prefix "X" and zero padding while the controls still show "D" and none.
    // Until CurrentToScreen() runs, another ReadScreen() would put the old values back into
    // Current.
    EXPECT_EQ(Edit("Edt_Prefix")->text(), "D");
    EXPECT_EQ(Control<QComboBox>("Cmb_Padding")->currentIndex(), IndexOf(Padding::None));
}

TEST_F(ScreenTest, InitSelectorsChoosesDecimalNoPaddingAndTheFirstSlot)
{
    // All three lists are moved off the expected entries, so that the checks do not pass merely
    // because of how the form started.
    Control<QComboBox>("Cmb_DataType")->setCurrentIndex(IndexOf(Radix::Hexadecimal));
    Control<QComboBox>("Cmb_Padding")->setCurrentIndex(IndexOf(Padding::Spaces));
    Control<QComboBox>("Cmb_StoreNo")->setCurrentIndex(6);
    form->InitSelectors();
    EXPECT_EQ(Control<QComboBox>("Cmb_DataType")->currentIndex(), IndexOf(Radix::Decimal));
    EXPECT_EQ(Control<QComboBox>("Cmb_Padding")->currentIndex(), IndexOf(Padding::None));
    EXPECT_EQ(Control<QComboBox>("Cmb_StoreNo")->currentIndex(), 0);
    EXPECT_EQ(Control<QComboBox>("Cmb_StoreNo")->count(), 10);
}

TEST_F(ScreenTest, EnablingRulesFollowTheScreenValuesNotTheControls)
{
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    const QColor editBase = QApplication::palette().color(QPalette::Base);
    struct Case {
        bool prefixOn, suffixOn;
        Padding padding;
        bool subAddOn;
    };
    // Over the three cases each switch is seen both on and off, and each padding is used once.
    for (const Case& c : {Case{false, true, Padding::Spaces, true}, Case{true, false, Padding::None, false},
                          Case{true, true, Padding::Zeros, true}}) {
        Control<QCheckBox>("Chk_Prefix")->setChecked(c.prefixOn);
        Control<QCheckBox>("Chk_Suffix")->setChecked(c.suffixOn);
        Control<QComboBox>("Cmb_Padding")->setCurrentIndex(IndexOf(c.padding));
        Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(c.subAddOn);
        form->ReadScreen();
        // The controls change again; the rules must not look at them.
        Control<QComboBox>("Cmb_Padding")->setCurrentIndex(
            IndexOf(c.padding == Padding::None ? Padding::Spaces : Padding::None));
        form->ApplyPrefixSuffixState();
        form->ApplyDigitsState();
        form->ApplySubAddressState();

        EXPECT_EQ(Edit("Edt_Prefix")->isEnabled(), c.prefixOn);
        EXPECT_EQ(Edit("Edt_Prefix")->palette().color(QPalette::Base), c.prefixOn ? editBase : buttonFace);
        EXPECT_EQ(Edit("Edt_Suffix")->isEnabled(), c.suffixOn);
        // Asks for the Disabled group by name, as that is the one a switched-off edit is painted
        // with.
        EXPECT_EQ(Edit("Edt_Suffix")->palette().color(QPalette::Disabled, QPalette::Base),
                  c.suffixOn ? editBase : buttonFace);
        // Either kind of padding needs a width, so only None disables the digits edit.
        EXPECT_EQ(Edit("Edt_Digits")->isEnabled(), c.padding != Padding::None);
        for (const char* name : {"Edt_SubAddress_Delimiter", "Edt_SubAddress_MaxCount", "Chk_SubAddress_Padding"})
            EXPECT_EQ(Control<QWidget>(name)->isEnabled(), c.subAddOn) << name;
    }
}

TEST_F(ScreenTest, SwitchedEditsTakeTheirColoursFromADarkPalette)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    // Set for the whole application before the rule runs, as the rule must take its colours from
    // the palette in force at that moment.
    QApplication::setPalette(dark);
    Control<QCheckBox>("Chk_Suffix")->setChecked(false);
    form->ReadScreen();
    form->ApplyPrefixSuffixState();
    // Both colours are copied before the light palette returns, because changing the application's
    // palette can change what the widgets' palettes give.
    const QColor prefixBase = Edit("Edt_Prefix")->palette().color(QPalette::Base);
    const QColor suffixBase = Edit("Edt_Suffix")->palette().color(QPalette::Disabled, QPalette::Base);
    // Put back before the checks, so the dark palette does not reach the tests that follow.
    QApplication::setPalette(light);

    // Light text on the palette's dark edit colour, not on a fixed white.
    EXPECT_EQ(prefixBase, dark.color(QPalette::Base));
    // The switched-off edit takes the colour of a button face, here 0x40 in each channel, which
    // sets it apart from the 0x20 of an edit in use.
    EXPECT_EQ(suffixBase, dark.color(QPalette::Button));
}

}  // namespace
