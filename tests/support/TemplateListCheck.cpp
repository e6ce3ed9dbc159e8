#include "tests/support/TemplateListCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <variant>

#include "series/FieldResults.h"
#include "series/LineTemplate.h"
#include "series/ListLayout.h"
#include "series/SaturatingMath.h"
#include "series/SeriesGenerator.h"
#include "tests/support/SeriesReference.h"

using series::SERIES_SETTING;
using series::SeriesFormat;

namespace {

// The largest list compared: four times the output buffer, so that copies of a
// block are laid down in one pass and take only their digits in the next.
constexpr uint64_t kMostBytes = 1 << 20;

// The bytes of the input from the front, zero once they run out.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    uint8_t Byte()
    {
        if (bytes_.empty())
            return 0;
        const auto byte = static_cast<uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return byte;
    }
    uint32_t Word()
    {
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word = word << 8 | Byte();
        return word;
    }
    template <class Item, std::size_t kSize>
    const Item& Pick(const std::array<Item, kSize>& items)
    {
        return items[Byte() % kSize];
    }
    std::string_view Rest() const { return bytes_; }

private:
    std::string_view bytes_;
};

class CheckingSink {
public:
    void Begin(uint64_t totalBytes)
    {
        announced = totalBytes;
        ++begins;
    }
    void Append(const char* data, std::size_t size) { text.append(data, size); }

    uint64_t announced = 0;
    int begins = 0;
    std::string text;
};

// The texts around the numbers: none, short ones, multi-byte ones and one longer than a word.
constexpr std::array<const char*, 6> kTexts = {"", "", "D", "ab", "ｽﾌ", "seventeen bytes.."};

}  // namespace

std::string CheckTemplateList(std::string_view input)
{
    Bytes bytes(input);
    SERIES_SETTING s;
    SeriesFormat format;
    const uint8_t kinds = bytes.Byte();
    // Radixes and padding types a file may hold that name none, 3, too.
    s.Radix = kinds % 4;
    s.Padding = kinds / 4 % 4;
    format.binary = (kinds & 0x10) != 0;
    format.lowercase = (kinds & 0x20) != 0;
    s.SubAdd_Enable = (kinds & 0x40) != 0;
    s.SubAdd_Padding = (kinds & 0x80) != 0;
    // Widths around the bytes a shown line holds too, so that some lines are cut.
    s.Digits = bytes.Pick(std::array<int32_t, 10>{0, 1, 3, 5, 10, 12, 40, -7, 131071, 131075});
    s.Start_No = static_cast<int32_t>(bytes.Word());
    if (s.Start_No == -1)  // no start number entered
        s.Start_No = 0;
    // Steps of one either way, which the fastest copies take, none, or any.
    const uint8_t step = bytes.Byte();
    const auto anyStep = static_cast<int32_t>(bytes.Word());
    s.Increment = step < 128 ? 1 : step < 160 ? -1 : step < 168 ? 0 : anyStep;
    // Mostly short lists, which run fast; the others as long as the size compared allows.
    const uint8_t size = bytes.Byte();
    const uint32_t count = bytes.Word();
    s.Count = static_cast<int32_t>(size < 192 ? size % 64 : count % (1 << 20)) + 1;
    s.Prefix_Str = bytes.Pick(kTexts);
    s.Suffix_Str = bytes.Pick(kTexts);
    s.SubAdd_Delimiter = bytes.Pick(kTexts);
    s.SubAdd_Count = bytes.Byte() % 20;
    const uint8_t layout = bytes.Byte();
    format.repeat = layout % 3 + 1;
    format.lineEnd = (layout & 0x04) != 0 ? "\n" : "\r\n";
    format.subIndexBase = bytes.Pick(std::array<uint32_t, 3>{10, 8, 16});
    format.subStart = (layout & 0x08) != 0 ? INT32_MAX - 100 : layout / 16;
    const uint8_t lines = bytes.Byte();
    if ((lines & 0x01) != 0) {
        format.join = bytes.Pick(std::array<const char*, 3>{"\t", ", ", ""});
        format.columns = lines / 2 % 8;
    }
    if ((lines & 0x10) != 0)
        format.header = {"Tag\tAddress"};
    if ((lines & 0x40) != 0)
        format.header.emplace_back("ﾍｯﾀﾞ");
    const bool interactive = (lines & 0x20) == 0;
    // The command line takes UTF-8 templates only: a byte above 0x7F stands for a kana
    // of three bytes.
    std::string text;
    for (const char c : bytes.Rest())
        text += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : std::string("ｽ");
    try {
        format.lineTemplate = series::ParseLineTemplate(text);
    } catch (const series::TemplateError&) {
        return "";
    }
    // Shown as the window's preview, which joins no entries and writes no value or count
    // field: where the generator knows the longest line exactly.
    const bool shown = (lines & 0x40) != 0 && !format.join && format.lineTemplate->values.empty() &&
                       format.lineTemplate->counts.empty();
    const series::ScreenFacts screen = series::FilledScreen(s);
    if (series::CheckSetting(s, screen, interactive) || series::CheckFieldResults(s, format))
        return "";
    // Halved until what the reference builds fits the size compared: every entry without
    // the template, whether the template uses it or not, and the list through it, before
    // it cuts any line. The layout reckons both without writing.
    SeriesFormat untemplated = format;
    untemplated.lineTemplate.reset();
    const auto referenceBytes = [&] {
        const series::ListLayout layout(s, format);
        const int64_t perValue = std::max<int64_t>(layout.EntriesPerValue(), 1);
        const int64_t values =
            interactive ? s.Count : std::min<int64_t>(s.Count, series::kQuietLineLimit / perValue + 1);
        return series::AddSat(layout.ListBytes(values), series::ListLayout(s, untemplated).ListBytes(values));
    };
    while (s.Count > 1 && referenceBytes() > kMostBytes)
        s.Count /= 2;
    if (referenceBytes() > kMostBytes)
        return "";

    series::SeriesOptions options;
    options.Interactive = interactive;
    options.shown = shown;
    options.width = series::WidthAnswer::KeepAsIs;
    options.format = format;
    CheckingSink sink;
    const series::SeriesOutcome outcome = series::GenerateSeries(s, screen, options, sink);
    if (!std::holds_alternative<series::SeriesWritten>(outcome))
        return "the list was not written";
    const std::string expected = series::ReferenceList(s, format, interactive, shown);
    if (sink.begins != 1)
        return "Begin was called " + std::to_string(sink.begins) + " times";
    if (sink.announced != sink.text.size())
        return "announced " + std::to_string(sink.announced) + " bytes and wrote " + std::to_string(sink.text.size());
    if (sink.text != expected)
        return "the list differs from the one assembled line by line: " + series::Difference(sink.text, expected);
    return "";
}
