// The traffic between the controls, the screen values and Current.
#include <QApplication>
#include <QScopedValueRollback>

#include <charconv>
#include <optional>

#include "EditText.h"
#include "IntegerText.h"
#include "NumberText.h"
#include "TForm1.h"

namespace {

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }

void SetTextOf(QLineEdit* edit, const std::string& text) { edit->setText(QString::fromStdString(text)); }

// The 32-bit pattern in octal, as printf's "%o" writes it.
std::string OctalText(int32_t value)
{
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<uint32_t>(value), 8).ptr;
    return std::string(text, end);
}

// A switched-off prefix or suffix edit takes the colour of the form around it; a
// switched-on one the palette's own edit colour, so its text stays readable under
// any colour scheme.
void ShowSwitchedEdit(QLineEdit* edit, bool on)
{
    edit->setEnabled(on);
    const QPalette scheme = QApplication::palette(edit);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, scheme.color(on ? QPalette::Base : QPalette::Button));
    edit->setPalette(palette);
}

}  // namespace

void TForm1::ReadScreen()
{
    StoreIndex = Cmb_StoreNo->currentIndex();
    ScrRadix = Cmb_DataType->currentIndex();
    // Octal and hexadecimal digits are weighed by their place among the code page 932
    // bytes, whatever else was pasted between them.
    const QString start = Edt_StartNo->text();
    ScrStartNo = ReadStartText(start.toStdString(), Cp932Text(start), ScrRadix, ScrStartNo);
    ScrCount = StrToIntDef(TextOf(Edt_DataCount), 0);
    ScrIncrement = StrToIntDef(TextOf(Edt_Increment), 0);
    ScrDigits = StrToIntDef(TextOf(Edt_Digits), 0);
    ScrPrefixOn = Chk_Prefix->isChecked();
    ScrSuffixOn = Chk_Suffix->isChecked();
    ScrPrefix = TextOf(Edt_Prefix);
    ScrSuffix = TextOf(Edt_Suffix);
    ScrSubAddOn = Chk_SubAddress_Enable->isChecked();
    ScrSubAddPadding = Chk_SubAddress_Padding->isChecked();
    ScrSubAddDelimiter = TextOf(Edt_SubAddress_Delimiter);
    ScrSubAddCount = StrToIntDef(TextOf(Edt_SubAddress_MaxCount), 0);
    ScrPadding = Cmb_Padding->currentIndex();
    Current = SettingFromScreen(*this);
}

void TForm1::WriteScreen()
{
    const QScopedValueRollback<bool> writing(Updating, true);
    Cmb_DataType->setCurrentIndex(ScrRadix);
    const std::optional<Radix> radix = RadixOf(ScrRadix);
    if (radix == Radix::Octal)
        SetTextOf(Edt_StartNo, OctalText(ScrStartNo));
    else if (radix == Radix::Decimal)
        SetTextOf(Edt_StartNo, IntToStr(ScrStartNo));
    else if (radix == Radix::Hexadecimal)
        SetTextOf(Edt_StartNo, IntToHex(ScrStartNo, 1));
    SetTextOf(Edt_DataCount, IntToStr(ScrCount));
    SetTextOf(Edt_Increment, IntToStr(ScrIncrement));
    Chk_Prefix->setChecked(ScrPrefixOn);
    SetTextOf(Edt_Prefix, ScrPrefix);
    Chk_Suffix->setChecked(ScrSuffixOn);
    SetTextOf(Edt_Suffix, ScrSuffix);
    Cmb_Padding->setCurrentIndex(ScrPadding);
    SetTextOf(Edt_Digits, IntToStr(ScrDigits));
    Chk_SubAddress_Enable->setChecked(ScrSubAddOn);
    Chk_SubAddress_Padding->setChecked(ScrSubAddPadding);
    SetTextOf(Edt_SubAddress_Delimiter, ScrSubAddDelimiter);
    SetTextOf(Edt_SubAddress_MaxCount, IntToStr(ScrSubAddCount));
}

void TForm1::CurrentToScreen()
{
    ScreenFromSetting(Current, *this);
    WriteScreen();
}

void TForm1::SetDefaults()
{
    const int32_t storeIndex = StoreIndex;
    static_cast<SCREEN_VALUES&>(*this) = DefaultScreenValues();
    StoreIndex = storeIndex;
    Current = SettingFromScreen(*this);
    Slots.fill(Current);
}

void TForm1::InitSelectors()
{
    Cmb_DataType->setCurrentIndex(IndexOf(Radix::Decimal));
    Cmb_Padding->setCurrentIndex(IndexOf(Padding::None));
    Cmb_StoreNo->clear();
    for (std::size_t number = 1; number <= kSlotCount; ++number)
        Cmb_StoreNo->addItem(QString::number(number));
    Cmb_StoreNo->setCurrentIndex(0);
}

void TForm1::ApplyPrefixSuffixState()
{
    ShowSwitchedEdit(Edt_Prefix, ScrPrefixOn);
    ShowSwitchedEdit(Edt_Suffix, ScrSuffixOn);
}

void TForm1::ApplyDigitsState() { Edt_Digits->setEnabled(ScrPadding > IndexOf(Padding::None)); }

void TForm1::ApplySubAddressState()
{
    Edt_SubAddress_Delimiter->setEnabled(ScrSubAddOn);
    Edt_SubAddress_MaxCount->setEnabled(ScrSubAddOn);
    Chk_SubAddress_Padding->setEnabled(ScrSubAddOn);
}
