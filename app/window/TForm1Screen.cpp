// The traffic between the controls, the screen values and Current.
#include <QApplication>
#include <QScopedValueRollback>

#include <optional>

#include "app/widgets/EditText.h"
#include "app/window/TForm1.h"
#include "series/IntegerText.h"
#include "series/NumberText.h"
#include "ui_TForm1.h"

using series::IndexOf;
using series::IntToStr;
using series::Radix;
using series::StrToIntDef;

namespace {

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }

void SetTextOf(QLineEdit* edit, const std::string& text) { edit->setText(QString::fromStdString(text)); }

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
    values_.StoreIndex = ui->Cmb_StoreNo->currentIndex();
    values_.ScrRadix = ui->Cmb_DataType->currentIndex();
    // Octal and hexadecimal digits are weighed by their place among the code page 932
    // bytes, whatever else was pasted between them.
    const QString start = ui->Edt_StartNo->text();
    values_.ScrStartNo =
        series::ReadStartText(start.toStdString(), Cp932Text(start), values_.ScrRadix, values_.ScrStartNo);
    values_.ScrCount = StrToIntDef(TextOf(ui->Edt_DataCount), 0);
    values_.ScrIncrement = StrToIntDef(TextOf(ui->Edt_Increment), 0);
    values_.ScrDigits = StrToIntDef(TextOf(ui->Edt_Digits), 0);
    values_.ScrPrefixOn = ui->Chk_Prefix->isChecked();
    values_.ScrSuffixOn = ui->Chk_Suffix->isChecked();
    values_.ScrPrefix = TextOf(ui->Edt_Prefix);
    values_.ScrSuffix = TextOf(ui->Edt_Suffix);
    values_.ScrSubAddOn = ui->Chk_SubAddress_Enable->isChecked();
    values_.ScrSubAddPadding = ui->Chk_SubAddress_Padding->isChecked();
    values_.ScrSubAddDelimiter = TextOf(ui->Edt_SubAddress_Delimiter);
    values_.ScrSubAddCount = StrToIntDef(TextOf(ui->Edt_SubAddress_MaxCount), 0);
    values_.ScrPadding = ui->Cmb_Padding->currentIndex();
    Current = storage::SettingFromScreen(values_);
}

void TForm1::WriteScreen()
{
    const QScopedValueRollback<bool> writing(Updating, true);
    ui->Cmb_DataType->setCurrentIndex(values_.ScrRadix);
    const std::optional<Radix> radix = series::RadixOf(values_.ScrRadix);
    if (radix == Radix::Octal)
        SetTextOf(ui->Edt_StartNo, series::IntToOct(values_.ScrStartNo));
    else if (radix == Radix::Decimal)
        SetTextOf(ui->Edt_StartNo, IntToStr(values_.ScrStartNo));
    else if (radix == Radix::Hexadecimal)
        SetTextOf(ui->Edt_StartNo, series::IntToHex(values_.ScrStartNo, 1));
    SetTextOf(ui->Edt_DataCount, IntToStr(values_.ScrCount));
    SetTextOf(ui->Edt_Increment, IntToStr(values_.ScrIncrement));
    ui->Chk_Prefix->setChecked(values_.ScrPrefixOn);
    SetTextOf(ui->Edt_Prefix, values_.ScrPrefix);
    ui->Chk_Suffix->setChecked(values_.ScrSuffixOn);
    SetTextOf(ui->Edt_Suffix, values_.ScrSuffix);
    ui->Cmb_Padding->setCurrentIndex(values_.ScrPadding);
    SetTextOf(ui->Edt_Digits, IntToStr(values_.ScrDigits));
    ui->Chk_SubAddress_Enable->setChecked(values_.ScrSubAddOn);
    ui->Chk_SubAddress_Padding->setChecked(values_.ScrSubAddPadding);
    SetTextOf(ui->Edt_SubAddress_Delimiter, values_.ScrSubAddDelimiter);
    SetTextOf(ui->Edt_SubAddress_MaxCount, IntToStr(values_.ScrSubAddCount));
}

bool TForm1::EditsHoldTheTexts() const
{
    return TextOf(ui->Edt_Prefix) == values_.ScrPrefix && TextOf(ui->Edt_Suffix) == values_.ScrSuffix &&
           TextOf(ui->Edt_SubAddress_Delimiter) == values_.ScrSubAddDelimiter;
}

void TForm1::CurrentToScreen()
{
    storage::ScreenFromSetting(Current, values_);
    WriteScreen();
}

void TForm1::SetDefaults()
{
    const int32_t storeIndex = values_.StoreIndex;
    values_ = storage::DefaultScreenValues();
    values_.StoreIndex = storeIndex;
    Current = storage::SettingFromScreen(values_);
    Slots.fill(Current);
}

void TForm1::InitSelectors()
{
    ui->Cmb_DataType->setCurrentIndex(IndexOf(Radix::Decimal));
    ui->Cmb_Padding->setCurrentIndex(IndexOf(series::Padding::None));
    ui->Cmb_StoreNo->clear();
    for (std::size_t number = 1; number <= storage::kSlotCount; ++number)
        ui->Cmb_StoreNo->addItem(QString::number(number));
    ui->Cmb_StoreNo->setCurrentIndex(0);
}

void TForm1::ApplyPrefixSuffixState()
{
    ShowSwitchedEdit(ui->Edt_Prefix, values_.ScrPrefixOn);
    ShowSwitchedEdit(ui->Edt_Suffix, values_.ScrSuffixOn);
}

void TForm1::ApplyDigitsState()
{
    ui->Edt_Digits->setEnabled(values_.ScrPadding > IndexOf(series::Padding::None));
}

void TForm1::ApplySubAddressState()
{
    ui->Edt_SubAddress_Delimiter->setEnabled(values_.ScrSubAddOn);
    ui->Edt_SubAddress_MaxCount->setEnabled(values_.ScrSubAddOn);
    ui->Chk_SubAddress_Padding->setEnabled(values_.ScrSubAddOn);
}
