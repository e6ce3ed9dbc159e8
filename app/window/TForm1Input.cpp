// Typing filters, Enter, and the change and click handlers of the input controls.
#include <optional>

#include "app/widgets/EditText.h"
#include "app/window/TForm1.h"
#include "series/IntegerText.h"
#include "ui_TForm1.h"

using series::Radix;

namespace {

constexpr int kBackspace = 8;
constexpr int kCode16 = 16;  // let through by the count and increment filters, as ever
constexpr int kMinus = '-';
constexpr int kPeriod = '.';

bool IsDigit(int key) { return key >= '0' && key <= '9'; }

// Whether a key typed into a number read in the radix `radix` (or radix 2, `binary`)
// passes: into `edit`, which takes a minus sign in decimal only as its first character.
bool NumberKeyPasses(int key, std::optional<Radix> radix, bool binary, const QLineEdit* edit)
{
    if (binary)
        return key == '0' || key == '1' || key == kBackspace || key == kPeriod;
    const bool wasEmpty = edit->text().isEmpty();
    return (radix != Radix::Octal && IsDigit(key)) || (radix == Radix::Octal && key >= '0' && key <= '7') ||
           (radix == Radix::Hexadecimal && ((key >= 'A' && key <= 'F') || (key >= 'a' && key <= 'f'))) ||
           key == kBackspace || key == kPeriod || (radix == Radix::Decimal && wasEmpty && key == kMinus);
}

}  // namespace

void TForm1::Edt_StartNoKeyPress(int& Key)
{
    if (!NumberKeyPasses(Key, series::RadixOf(ui->Cmb_DataType->currentIndex()), ui->Chk_Binary->isChecked(),
                         ui->Edt_StartNo))
        Key = 0;
}

// The end value is typed as the start is.
void TForm1::Edt_EndNoKeyPress(int& Key)
{
    if (!NumberKeyPasses(Key, series::RadixOf(ui->Cmb_DataType->currentIndex()), ui->Chk_Binary->isChecked(),
                         ui->Edt_EndNo))
        Key = 0;
}

void TForm1::Edt_CountDigitsKeyPress(int& Key)
{
    if (!IsDigit(Key) && Key != kBackspace && Key != kCode16)
        Key = 0;
}

void TForm1::Edt_IncrementKeyPress(int& Key)
{
    if (!IsDigit(Key) && Key != kMinus && Key != kBackspace && Key != kCode16)
        Key = 0;
}

void TForm1::Edt_KeyDown() { UpdatePreview(false); }

void TForm1::Edt_TextChange()
{
    if (Updating)
        return;
    ReadScreen();
    UpdatePreview(false);
}

// Keeps the digit count at least as long as the start text; never narrows it.
void TForm1::Edt_StartNoChange()
{
    if (Updating)
        return;
    const auto length = static_cast<int32_t>(Cp932Text(ui->Edt_StartNo->text()).size());
    const std::string digits = ui->Edt_Digits->text().toStdString();
    if ((digits.empty() ? 0 : series::StrToInt(digits)) >= length)
        return;
    // The write runs Edt_TextChange: the screen is read and the preview refreshed.
    ui->Edt_Digits->setText(QString::fromStdString(series::IntToStr(length)));
    values_.ScrDigits = length;
}

void TForm1::Cmb_DataTypeChange()
{
    ui->Edt_StartNo->setText(QStringLiteral("0"));
    UpdatePreview(true);
}

void TForm1::Cmb_PaddingChange()
{
    if (Updating)
        return;
    ReadScreen();
    ApplyDigitsState();
    UpdatePreview(true);
}

void TForm1::Chk_PrefixSuffixClick()
{
    if (Updating)
        return;
    ReadScreen();
    ApplyPrefixSuffixState();
}

void TForm1::Chk_SubAddress_EnableClick()
{
    if (Updating)
        return;
    ReadScreen();
    ApplySubAddressState();
    UpdatePreview(false);
}

void TForm1::Chk_SubAddress_PaddingClick()
{
    if (Updating)
        return;
    ReadScreen();
    UpdatePreview(false);
}
