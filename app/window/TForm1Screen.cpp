// The traffic between the controls, the screen values and Current.
#include <QApplication>
#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>
#include <optional>
#include <variant>

#include "app/widgets/EditText.h"
#include "app/window/TForm1.h"
#include "series/EndCount.h"
#include "series/IntegerText.h"
#include "series/LineTemplate.h"
#include "series/NumberText.h"
#include "storage/ListOptions.h"
#include "ui_TForm1.h"

using series::IndexOf;
using series::IntToStr;
using series::Radix;
using series::StrToIntDef;
using storage::ListEncoding;

namespace {

// The sub-indexes' radixes, in the order of Cmb_SubRadix.
constexpr int32_t kSubRadixes[] = {8, 10, 16};
// The encodings a list is saved in, in the order of Cmb_Encoding after its first item,
// which leaves it to the program.
constexpr ListEncoding kEncodings[] = {ListEncoding::Cp932, ListEncoding::Utf8, ListEncoding::Utf8Bom,
                                       ListEncoding::Utf16Le};
constexpr int kLfItem = 1;  // of Cmb_LineEnd: LF; the first is CR LF

template <class T, std::size_t N>
int IndexIn(const T (&items)[N], const T& item)
{
    const auto* found = std::find(std::begin(items), std::end(items), item);
    return found == std::end(items) ? -1 : static_cast<int>(found - std::begin(items));
}

std::string EndRefusalText(const series::EndRefusal& refusal)
{
    switch (refusal.why) {
    case series::EndRefusal::Why::ZeroStep:
        return "'増分量'が0では'終了番号'に届きません。";
    case series::EndRefusal::Why::AwayFromEnd:
        return "'増分量'の向きでは'終了番号'に届きません。";
    case series::EndRefusal::Why::TooMany:
        break;
    }
    return "'終了番号'までのﾃﾞｰﾀ数(" + IntToStr(refusal.count) + ")が多すぎます。\n最大は2147483647です。";
}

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

int32_t TForm1::ReadNumberText(const QString& text, int32_t previous) const
{
    // Octal, hexadecimal and binary digits are weighed by their place among the code
    // page 932 bytes, whatever else was pasted between them.
    constexpr uint32_t kBinary = 2;
    if (listOptions_.binary)
        return series::ReadStartTextInBase(Cp932Text(text), kBinary, previous);
    return series::ReadStartText(text.toStdString(), Cp932Text(text), values_.ScrRadix, previous);
}

void TForm1::ReadScreen()
{
    values_.StoreIndex = ui->Cmb_StoreNo->currentIndex();
    values_.ScrRadix = ui->Cmb_DataType->currentIndex();
    // Radix 2 in place of the radix: the start is read in it too.
    listOptions_.binary = ui->Chk_Binary->isChecked();
    values_.ScrStartNo = ReadNumberText(ui->Edt_StartNo->text(), values_.ScrStartNo);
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
    readFailure_.reset();
    ReadListArea();
    ReadEndCount();
    Current = storage::SettingFromScreen(values_);
}

void TForm1::FailRead(QWidget* field, const std::string& message)
{
    if (!readFailure_)
        readFailure_ = ListFailure{message, field};
}

void TForm1::ReadListArea()
{
    storage::ListOptions& o = listOptions_;
    o.lowercase = ui->Chk_Lowercase->isChecked();
    if (const int radix = ui->Cmb_SubRadix->currentIndex(); radix >= 0)
        o.subRadix = kSubRadixes[radix];
    // Read as the count is; only a paste can bring a minus sign in.
    const int32_t subStart = StrToIntDef(TextOf(ui->Edt_SubStart), 0);
    if (subStart >= 0)
        o.subStart = subStart;
    else
        FailRead(ui->Edt_SubStart, "'ｻﾌﾞ開始'には0以上の数を入力して下さい。");
    const int32_t repeat = StrToIntDef(TextOf(ui->Edt_Repeat), 0);
    if (repeat >= 1)
        o.repeat = repeat;
    else
        FailRead(ui->Edt_Repeat, "'繰返し'には1以上の数を入力して下さい。");
    o.useEnd = ui->Chk_End->isChecked();
    o.endText = TextOf(ui->Edt_EndNo);
    o.templateText = TextOf(ui->Edt_Template);
    o.header = ui->Edt_Header->lines();
    const int32_t columns = StrToIntDef(TextOf(ui->Edt_Columns), 0);
    if (columns >= 0)
        o.columns = columns;
    else
        FailRead(ui->Edt_Columns, "'列数'には0以上の数を入力して下さい。");
    if (!ui->Chk_Join->isChecked()) {
        o.join.reset();
    } else {
        // Typed with the template's escapes, "\t" for a tab.
        try {
            o.join = series::ReadEscapes(TextOf(ui->Edt_Join));
        } catch (const series::TemplateError& e) {
            FailRead(ui->Edt_Join, std::string("'列区切り'を読めません。\n") + e.what());
        }
    }
    const int encoding = ui->Cmb_Encoding->currentIndex();
    o.encoding = encoding > 0 ? std::optional<ListEncoding>(kEncodings[encoding - 1]) : std::nullopt;
    o.lfLineEnds = ui->Cmb_LineEnd->currentIndex() == kLfItem;
}

void TForm1::ReadEndCount()
{
    // Without a start number there is nothing to count from: the check names the start.
    if (!listOptions_.useEnd || values_.ScrStartNo == -1)
        return;
    // An empty end names no value, as kuiretto-gen says of a file's.
    if (listOptions_.endText.empty()) {
        FailRead(ui->Edt_EndNo, "'終了番号'を入力して下さい。");
        return;
    }
    // Read as the start is, in its radix; a decimal text that is no integer is a reason
    // like the others, not a box at every key.
    int32_t endValue = 0;
    try {
        endValue = ReadNumberText(ui->Edt_EndNo->text(), 0);
    } catch (const series::EConvertError& e) {
        FailRead(ui->Edt_EndNo, std::string("'終了番号': ") + e.what());
        return;
    }
    const std::variant<int32_t, series::EndRefusal> count =
        series::CountToEnd(values_.ScrStartNo, endValue, values_.ScrIncrement);
    if (const auto* refusal = std::get_if<series::EndRefusal>(&count)) {
        const bool step = refusal->why != series::EndRefusal::Why::TooMany;
        FailRead(step ? ui->Edt_Increment : ui->Edt_EndNo, EndRefusalText(*refusal));
        return;
    }
    // The count edit shows it, and the files keep it as the count: the Windows program
    // makes the same list of them.
    values_.ScrCount = std::get<int32_t>(count);
    SetTextOf(ui->Edt_DataCount, IntToStr(values_.ScrCount));
}

void TForm1::WriteScreen()
{
    const QScopedValueRollback<bool> writing(Updating, true);
    ui->Cmb_DataType->setCurrentIndex(values_.ScrRadix);
    const std::optional<Radix> radix = series::RadixOf(values_.ScrRadix);
    if (listOptions_.binary)
        SetTextOf(ui->Edt_StartNo, series::IntToBin(values_.ScrStartNo));
    else if (radix == Radix::Octal)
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
    WriteListArea();
}

void TForm1::WriteListArea()
{
    const storage::ListOptions& o = listOptions_;
    ui->Chk_Binary->setChecked(o.binary);
    ui->Chk_Lowercase->setChecked(o.lowercase);
    ui->Cmb_SubRadix->setCurrentIndex(IndexIn(kSubRadixes, o.subRadix));
    SetTextOf(ui->Edt_SubStart, IntToStr(o.subStart));
    SetTextOf(ui->Edt_Repeat, IntToStr(o.repeat));
    ui->Chk_End->setChecked(o.useEnd);
    SetTextOf(ui->Edt_EndNo, o.endText);
    SetTextOf(ui->Edt_Template, o.templateText);
    // A template is longer than the edit: it shows from its beginning, as a file's line would.
    ui->Edt_Template->setCursorPosition(0);
    ui->Edt_Header->setLines(o.header);
    SetTextOf(ui->Edt_Columns, IntToStr(o.columns));
    ui->Chk_Join->setChecked(o.join.has_value());
    // The edit shows the join text with the template's escapes, "\t" for a tab.
    if (o.join)
        SetTextOf(ui->Edt_Join, series::WithEscapes(*o.join));
    ui->Cmb_Encoding->setCurrentIndex(o.encoding ? 1 + IndexIn(kEncodings, *o.encoding) : 0);
    ui->Cmb_LineEnd->setCurrentIndex(o.lfLineEnds ? kLfItem : 0);
    ShowChosenPreset();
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
    listOptions_ = {};
    Current = storage::SettingFromScreen(values_);
    Slots.fill(Current);
    SlotOptions.fill(listOptions_);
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

void TForm1::ApplyListAreaState()
{
    ui->Edt_DataCount->setEnabled(!listOptions_.useEnd);
    ui->Edt_EndNo->setEnabled(listOptions_.useEnd);
    // The switch rather than the option: a join text that cannot be read keeps the option
    // as it was, and stays in the edit to be mended.
    ui->Edt_Join->setEnabled(ui->Chk_Join->isChecked());
    ui->Btn_PresetDelete->setEnabled(IsUserPresetAt(ui->Cmb_Preset->currentIndex()));
}
