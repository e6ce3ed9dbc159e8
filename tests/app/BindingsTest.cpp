// Each handler is reached from its event, and events without a handler change nothing.
#include <QAbstractItemView>
#include <QTest>
#include <QWheelEvent>

#include "tests/app/FormFixture.h"

using series::IndexOf;
using series::Padding;
using series::Radix;

namespace {

using BindingsTest = FormTest;

// The memo as the fixture leaves it: prefix D, ten values from 0, no padding. A test that still
// finds these lines after an event knows that no refresh has changed them.
const std::vector<std::string> kStartLines = {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9"};

TEST_F(BindingsTest, TypingInThePrefixSuffixIncrementAndDigitsRefreshesTheQuietPreview)
{
    Type("Edt_Prefix", "Z");
    // The second line is the one to watch, since it shows the increment as well: 0 + 1 gives DZ1,
    // and an increment of 5 gives DZ5. Z lands behind the D that is already in the edit.
    EXPECT_EQ(Memo()->line(1), "DZ1");
    Replace("Edt_Increment", "5");
    EXPECT_EQ(Memo()->line(1), "DZ5");
    QTest::mouseClick(Control<QCheckBox>("Chk_Suffix"), Qt::LeftButton);
    Type("Edt_Suffix", "s");
    EXPECT_EQ(Memo()->line(1), "DZ5s");
    Pick("Cmb_Padding", IndexOf(Padding::Zeros));
    Replace("Edt_Digits", "4");
    EXPECT_EQ(Memo()->line(1), "DZ0005s");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BindingsTest, TypingACountDelimiterOrSubAddressCountRefreshesNothing)
{
    // The sub-address is switched on first, so that its edits are in use; the snapshot below is
    // taken after the refresh this click causes.
    QTest::mouseClick(Control<QCheckBox>("Chk_SubAddress_Enable"), Qt::LeftButton);
    const std::vector<std::string> before = MemoLines();
    Replace("Edt_DataCount", "3");
    Type("Edt_SubAddress_Delimiter", "-");
    Replace("Edt_SubAddress_MaxCount", "2");
    EXPECT_EQ(MemoLines(), before);

    PressEnter("Edt_DataCount");
    // Enter brings in all three pending changes at once: 3 values with 2 sub-addresses each make 6
    // lines, and the delimiter is now the old dot followed by the typed hyphen.
    EXPECT_EQ(MemoLines(), (std::vector<std::string>{"D0.-0", "D0.-1", "D1.-0", "D1.-1", "D2.-0", "D2.-1"}));
}

TEST_F(BindingsTest, TypingAStartNumberRefreshesOnlyThroughTheWidenedDigitCount)
{
    // One character is no wider than the digit count, so nothing is written to Edt_Digits and the
    // preview stays as it was.
    Replace("Edt_StartNo", "7");
    EXPECT_EQ(MemoLines(), kStartLines);
    Type("Edt_StartNo", "123");
    // Typing behind the 7 makes 7123, four characters. The widening writes 4 into Edt_Digits, and
    // the handler of that edit is what refreshes the preview.
    EXPECT_EQ(Edit("Edt_Digits")->text(), "4");
    EXPECT_EQ(Memo()->line(0), "D7123");
}

TEST_F(BindingsTest, PrefixAndSuffixBoxesSwitchTheirEditsButLeaveThePreview)
{
    QTest::mouseClick(Control<QCheckBox>("Chk_Prefix"), Qt::LeftButton);
    EXPECT_FALSE(Edit("Edt_Prefix")->isEnabled());
    QTest::mouseClick(Control<QCheckBox>("Chk_Suffix"), Qt::LeftButton);
    EXPECT_TRUE(Edit("Edt_Suffix")->isEnabled());
    EXPECT_EQ(MemoLines(), kStartLines);
    // The memo still shows the old lines here, while ScreenValues already reports the new state of
    // both boxes.
    EXPECT_FALSE(form->ScreenValues().ScrPrefixOn);
    EXPECT_TRUE(form->ScreenValues().ScrSuffixOn);
}

TEST_F(BindingsTest, SubAddressBoxesSwitchAndRefreshTheQuietPreview)
{
    QTest::mouseClick(Control<QCheckBox>("Chk_SubAddress_Enable"), Qt::LeftButton);
    EXPECT_TRUE(Edit("Edt_SubAddress_Delimiter")->isEnabled());
    EXPECT_EQ(Memo()->line(0), "D0.0");
    QTest::mouseClick(Control<QCheckBox>("Chk_SubAddress_Padding"), Qt::LeftButton);
    EXPECT_EQ(Memo()->line(0), "D0.00");
    // The quiet preview stops at a whole value once it has more than 100 lines: six values with 16
    // sub-addresses give 96 lines, the seventh brings 112. All ten would give 160.
    EXPECT_EQ(Memo()->lineCount(), 7 * 16);
}

TEST_F(BindingsTest, PreviewButtonAndBothSelectorsShowTheWholeList)
{
    // The counts in this test lie above the 101 lines at which a quiet preview of plain values
    // stops, so a full line count proves that the whole list was made.
    Replace("Edt_DataCount", "150");
    Click("Btn_Preview");
    EXPECT_EQ(Memo()->lineCount(), 150);

    Replace("Edt_DataCount", "120");
    Pick("Cmb_Padding", IndexOf(Padding::Zeros));
    EXPECT_EQ(Memo()->lineCount(), 120);
    EXPECT_EQ(Memo()->line(0), "D000");

    Replace("Edt_DataCount", "130");
    Pick("Cmb_DataType", IndexOf(Radix::Hexadecimal));
    EXPECT_EQ(Memo()->lineCount(), 130);
    // The last of 130 values from 0 is 129, which is 8 * 16 + 1, hexadecimal 81, filled with zeros
    // to three digits.
    EXPECT_EQ(Memo()->line(129), "D081");
}

TEST_F(BindingsTest, ProgramWritesOfASelectorRaiseNothing)
{
    // QComboBox::setCurrentIndex emits currentIndexChanged but not activated, which Qt keeps for
    // choices made by the user. That is why Edt_Digits stays disabled below although a padding is
    // now set.
    Control<QComboBox>("Cmb_DataType")->setCurrentIndex(IndexOf(Radix::Hexadecimal));
    Control<QComboBox>("Cmb_Padding")->setCurrentIndex(IndexOf(Padding::Zeros));
    EXPECT_EQ(Edit("Edt_StartNo")->text(), "0");
    EXPECT_FALSE(Edit("Edt_Digits")->isEnabled());
    EXPECT_EQ(MemoLines(), kStartLines);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BindingsTest, ProgramWritesOfEditsAndBoxesRunTheirHandlers)
{
    Write("Edt_Prefix", "W");
    EXPECT_EQ(Memo()->line(0), "W0");
    // Unlike the selectors, a check box signals its change of state whether a click or setChecked
    // caused it, so the handler runs here.
    Control<QCheckBox>("Chk_Suffix")->setChecked(true);
    EXPECT_TRUE(Edit("Edt_Suffix")->isEnabled());
}

// What a user does to a selector box that holds "10": re-pick it from the list, or
// turn the wheel over it with or without the focus.
enum class SelectorAction { RepickFromList, WheelWithoutFocus, WheelWithFocus };

// Performs one action on the box; elsewhere is a widget that can take the focus away from it. If
// the box's focus policy contained Qt::WheelFocus, the turn itself would focus the box, and the
// case without the focus would behave like the one with it.
void Act(QComboBox* box, QWidget* elsewhere, SelectorAction action)
{
    if (action == SelectorAction::RepickFromList) {
        box->showPopup();
        // Return accepts the entry that is already current. QComboBox emits activated for that
        // too, although the index does not change, so a handler must itself tell a re-pick from a
        // real change.
        QTest::keyClick(box->view(), Qt::Key_Return);
        return;
    }
    if (action == SelectorAction::WheelWithFocus)
        box->setFocus();
    else
        elsewhere->setFocus();
    // As the application does before it delivers a wheel turn from the desktop.
    if ((box->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        box->setFocus();
    const QPointF centre = box->rect().center();
    // An angle delta of -120 is one notch towards the user, which moves a combo box to its next
    // entry, here from decimal to hexadecimal.
    QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers the event directly and at once, so the focus step above has to be done by
    // hand and the result can be checked as soon as this returns.
    QApplication::sendEvent(box, &wheel);
}

TEST_F(BindingsTest, OnlyARealChangeOfTheRadixMadeByTheUserResetsTheStart)
{
    struct Case {
        const char* name;
        SelectorAction action;
        Radix radix;        // in Cmb_DataType afterwards
        const char* start;  // Edt_StartNo afterwards
    };
    const Case cases[] = {
        {"re-pick from the list", SelectorAction::RepickFromList, Radix::Decimal, "123"},
        {"wheel without the focus", SelectorAction::WheelWithoutFocus, Radix::Decimal, "123"},
        {"wheel with the focus", SelectorAction::WheelWithFocus, Radix::Hexadecimal, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the radix back without running its handler, so the start typed next stays at 123
        // until Act. The last case then ends at 0 only because the handler reset it.
        Control<QComboBox>("Cmb_DataType")->setCurrentIndex(IndexOf(Radix::Decimal));
        Replace("Edt_StartNo", "123");
        dialogs.shown.clear();
        Act(Control<QComboBox>("Cmb_DataType"), Edit("Edt_Prefix"), c.action);
        EXPECT_EQ(Control<QComboBox>("Cmb_DataType")->currentIndex(), IndexOf(c.radix));
        EXPECT_EQ(Edit("Edt_StartNo")->text(), c.start);
    }
}

TEST_F(BindingsTest, RepickingThePaddingOrWheelingPastItAsksNothing)
{
    // Spaces with 3 digits and values up to 1004: a real change of the padding would ask.
    Replace("Edt_StartNo", "995");
    // With four digits the values 995 to 1004 fit, so picking Spaces raises no question. The count
    // goes back to 3 afterwards, which leaves a list that is one digit too wide.
    Write("Edt_Digits", "4");
    Pick("Cmb_Padding", IndexOf(Padding::Spaces));
    Write("Edt_Digits", "3");
    ASSERT_EQ(Control<QComboBox>("Cmb_Padding")->currentIndex(), IndexOf(Padding::Spaces));
    dialogs.shown.clear();
    const std::vector<std::string> before = MemoLines();

    // Both actions leave the index alone. Had either been taken for a change, the width question
    // would show up in dialogs.shown.
    Act(Control<QComboBox>("Cmb_Padding"), Edit("Edt_Prefix"), SelectorAction::RepickFromList);
    Act(Control<QComboBox>("Cmb_Padding"), Edit("Edt_Prefix"), SelectorAction::WheelWithoutFocus);

    EXPECT_EQ(Control<QComboBox>("Cmb_Padding")->currentIndex(), IndexOf(Padding::Spaces));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(MemoLines(), before);
}

}  // namespace
