#include "TemplateListCheck.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <variant>

#include "LineTemplate.h"
#include "ListLayout.h"
#include "SeriesGenerator.h"
#include "SeriesReference.h"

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
    s.Digits = bytes.Pick(std::array<int32_t, 8>{0, 1, 3, 5, 10, 12, 40, -7});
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
        format.header = "Tag\tAddress";
    const bool interactive = (lines & 0x20) == 0;
    try {
        format.lineTemplate = series::ParseLineTemplate(bytes.Rest());
    } catch (const series::TemplateError&) {
        return "";
    }
    const series::ScreenFacts screen = series::FilledScreen(s);
    if (series::CheckSetting(s, screen, interactive))
        return "";
    // Halved until the list fits the size compared; the layout reckons it without writing.
    while (s.Count > 1 && series::ListLayout(s, format).ListBytes(s.Count) > kMostBytes)
        s.Count /= 2;
    if (series::ListLayout(s, format).ListBytes(s.Count) > kMostBytes)
        return "";

    series::SeriesOptions options;
    options.Interactive = interactive;
    options.width = series::WidthAnswer::KeepAsIs;
    options.format = format;
    CheckingSink sink;
    const series::SeriesOutcome outcome = series::GenerateSeries(s, screen, options, sink);
    if (!std::holds_alternative<series::SeriesWritten>(outcome))
        return "the list was not written";
    const std::string expected = series::ReferenceList(s, format, interactive);
    if (sink.begins != 1)
        return "Begin was called " + std::to_string(sink.begins) + " times";
    if (sink.announced != sink.text.size())
        return "announced " + std::to_string(sink.announced) + " bytes and wrote " + std::to_string(sink.text.size());
    if (sink.text != expected)
        return "the list differs from the one assembled line by line: " + series::Difference(sink.text, expected);
    return "";
}
