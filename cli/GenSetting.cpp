#include "cli/GenSetting.h"

#include <algorithm>
#include <limits>
#include <variant>

#include "cli/GenMessages.h"
#include "series/EndCount.h"
#include "series/IntegerText.h"
#include "series/NumberText.h"
#include "storage/ListOptions.h"
#include "storage/ListTextCp932.h"

using series::IndexOf;
using series::IntToStr;
using series::Radix;
using series::SERIES_SETTING;
using series::SeriesFormat;
using storage::ListText;

namespace {

// Binary travels as a flag in the format, not as a radix index: RadixIndex would turn 2 into
// decimal.
constexpr int kBinary = 2;

int32_t RadixIndex(int radix)
{
    switch (radix) {
    case 8:
        return IndexOf(Radix::Octal);
    case 16:
        return IndexOf(Radix::Hexadecimal);
    default:
        return IndexOf(Radix::Decimal);
    }
}

// A start or end text as the window reads its start edit, in the base of the series.
int32_t ReadValueText(const std::string& option, const std::string& text, uint32_t base, int32_t previous)
{
    try {
        return series::ReadStartTextInBase(text, base, previous);
    } catch (const series::EConvertError& e) {
        throw RefusedOptions(NumberRefusalMessage(option, OneLineMessage(e.what(), {text})));
    }
}

// The count of values from the start to the end, or the refusal naming the options.
int32_t CountToEnd(const GenOptions& options, int32_t start, int32_t end, int32_t step)
{
    const std::variant<int32_t, series::EndRefusal> count = series::CountToEnd(start, end, step);
    if (const auto* values = std::get_if<int32_t>(&count))
        return *values;
    const series::EndRefusal refusal = std::get<series::EndRefusal>(count);
    const std::string& endOption = options.origins.end;
    switch (refusal.why) {
    case series::EndRefusal::Why::ZeroStep:
        throw RefusedOptions("--step must not be 0 with " + endOption);
    case series::EndRefusal::Why::AwayFromEnd:
        throw RefusedOptions("--step " + IntToStr(step) + " moves away from " + endOption + " (--start reads " +
                             IntToStr(start) + ", " + endOption + " reads " + IntToStr(end) + ")");
    case series::EndRefusal::Why::TooMany:
        break;
    }
    throw RefusedOptions("--start to " + endOption + " in steps of --step gives " + IntToStr(refusal.count) +
                         " values; a list holds at most " + IntToStr(std::numeric_limits<int32_t>::max()));
}

// The list options the command line's options give.
storage::ListOptions ListOptionsOf(const GenOptions& options)
{
    storage::ListOptions list;
    list.binary = options.radix == kBinary;
    list.lowercase = options.lowercase;
    list.subRadix = options.subRadix.value_or(list.subRadix);
    list.subStart = options.subStart.value_or(list.subStart);
    list.repeat = options.repeat.value_or(list.repeat);
    list.useEnd = options.end.has_value();
    list.endText = options.end.value_or("");
    list.templateText = options.templateText.value_or("");
    list.header = options.headerTexts;
    list.columns = options.columns.value_or(0);
    list.join = options.join;
    list.encoding = options.encoding;
    list.lfLineEnds = options.lineEnd == "\n";
    return list;
}

const char* OptionOf(ListText text)
{
    switch (text) {
    case ListText::Prefix:
        return "--prefix";
    case ListText::Suffix:
        return "--suffix";
    case ListText::Delimiter:
        return "--sub-delim";
    }
    return "";
}

}  // namespace

bool IsCp932(const GenOptions& options)
{
    return options.encoding == storage::ListEncoding::Cp932;
}

UnencodableText::UnencodableText(const std::string& option, const std::string& text)
    : RefusedOptions(option + " '" + QuotedPart(text) + "' cannot be written in CP932")
{
}

SeriesFormat FormatFromOptions(const GenOptions& options)
{
    // Every text was read where it was given or taken from a preset or a file.
    SeriesFormat format = storage::FormatOf(ListOptionsOf(options));
    if (!IsCp932(options))
        return format;
    // The texts are written as they are held: in code page 932 from here on.
    const std::optional<std::string> join = format.join;
    const std::optional<storage::FormatTextAt> failed = storage::EncodeFormatTextsCp932(format);
    if (!failed)
        return format;
    switch (failed->text) {
    case storage::FormatText::Join:
        throw UnencodableText(options.origins.join, join.value_or(""));
    case storage::FormatText::Template:
        throw UnencodableText(options.origins.templateText, options.templateText.value_or(""));
    case storage::FormatText::Header:
        break;
    }
    throw UnencodableText(options.origins.header, options.headerTexts[failed->line]);
}

bool StartEntered(const GenOptions& options, const SERIES_SETTING& base)
{
    // An empty --start overrides a number in the base and means none; without the option, -1 in
    // the base means none.
    return options.start ? !options.start->empty() : base.Start_No != -1;
}

SERIES_SETTING SettingFromOptions(const GenOptions& options, SERIES_SETTING base, const SeriesFormat& format)
{
    const bool startEntered = StartEntered(options, base);
    SERIES_SETTING setting = std::move(base);
    if (options.radix && !format.binary)
        setting.Radix = RadixIndex(*options.radix);
    const uint32_t valueBase = format.binary ? kBinary : series::BaseOf(setting.Radix);
    if (options.start)
        setting.Start_No = ReadValueText("--start", *options.start, valueBase, setting.Start_No);
    setting.Count = options.count.value_or(setting.Count);
    setting.Increment = options.step.value_or(setting.Increment);
    // Without a start number there is nothing to count from: the check names the start.
    if (options.end && startEntered) {
        // The command line refuses an empty --end itself; a file's names no value either.
        if (options.end->empty())
            throw RefusedOptions(options.origins.end + " is empty");
        setting.Count = CountToEnd(options, setting.Start_No,
                                   ReadValueText(options.origins.end, *options.end, valueBase, 0), setting.Increment);
    }
    setting.Prefix_Str = options.prefix.value_or(setting.Prefix_Str);
    setting.Suffix_Str = options.suffix.value_or(setting.Suffix_Str);
    setting.Padding = options.padding.value_or(setting.Padding);
    setting.Digits = options.digits.value_or(setting.Digits);
    // Padding asked for without a width pads to the longest number; an explicit 0 is
    // refused by the check, as the window refuses it.
    if (options.padding.value_or(IndexOf(series::Padding::None)) != IndexOf(series::Padding::None) && !options.digits &&
        setting.Digits == 0)
        setting.Digits = static_cast<int32_t>(std::max<std::size_t>(series::LongestNumber(setting, format), 1));
    if (options.subCount) {
        setting.SubAdd_Enable = true;
        setting.SubAdd_Count = *options.subCount;
    }
    setting.SubAdd_Padding = setting.SubAdd_Padding || options.subPadding;
    setting.SubAdd_Delimiter = options.subDelimiter.value_or(setting.SubAdd_Delimiter);
    const int64_t largestSubIndex = int64_t{format.subStart} + setting.SubAdd_Count - 1;
    if (setting.SubAdd_Enable && largestSubIndex > std::numeric_limits<int32_t>::max())
        throw RefusedOptions("--sub-start " + IntToStr(format.subStart) + " with --sub " +
                             IntToStr(setting.SubAdd_Count) + " gives sub-indexes up to " + IntToStr(largestSubIndex) +
                             "; the largest is 2147483647");
    if (IsCp932(options)) {
        if (const std::optional<ListText> failed = storage::EncodeListTextsCp932(setting))
            throw UnencodableText(OptionOf(*failed), storage::ListTextOf(setting, *failed));
    }
    return setting;
}
