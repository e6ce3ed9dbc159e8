#include "SeriesReference.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "LineTemplate.h"
#include "NumberText.h"
#include "SeriesGenerator.h"

namespace series {

namespace {

// A template's value or count field written the slow way: digits by division, then
// the sign and the padding.
std::string FieldText(const NumberStyle& style, bool minus, uint64_t magnitude)
{
    std::string digits;
    if (style.base == kLetterBase) {
        for (uint64_t n = magnitude; n != 0; n = (n - 1) / 26)
            digits.insert(digits.begin(), static_cast<char>((style.lowercase ? 'a' : 'A') + (n - 1) % 26));
    } else {
        const std::string characters = style.lowercase ? "0123456789abcdef" : "0123456789ABCDEF";
        do {
            digits.insert(digits.begin(), characters[magnitude % style.base]);
            magnitude /= style.base;
        } while (magnitude != 0);
    }
    const std::size_t length = digits.size() + (minus ? 1 : 0);
    const std::size_t padding = style.width > length ? style.width - length : 0;
    if (style.zeros)
        return (minus ? "-" : "") + std::string(padding, '0') + digits;
    return std::string(padding, ' ') + (minus ? "-" : "") + digits;
}

// One entry through a template: its pieces filled in from the entry's parts.
std::string ThroughTemplate(const LineTemplate& line, const std::string& entry, const std::string& number,
                            const std::string& subIndex, int32_t value, uint64_t place)
{
    std::string text;
    for (const LineTemplate::Piece& piece : line.pieces) {
        switch (piece.field) {
        case LineTemplate::Field::Text:
            text += piece.text;
            break;
        case LineTemplate::Field::Entry:
            text += entry;
            break;
        case LineTemplate::Field::Number:
            text += number;
            break;
        case LineTemplate::Field::Sub:
            text += subIndex;
            break;
        case LineTemplate::Field::Value: {
            const NumberStyle& style = line.values[piece.slot];
            const bool minus = style.base == 10 && value < 0;
            const uint64_t magnitude =
                minus ? uint64_t{0} - static_cast<uint64_t>(int64_t{value}) : static_cast<uint32_t>(value);
            text += FieldText(style, minus, magnitude);
            break;
        }
        case LineTemplate::Field::Count:
            text += FieldText(line.counts[piece.slot].style, false, place + line.counts[piece.slot].first);
            break;
        }
    }
    return text;
}

}  // namespace

std::string ReferenceList(const SERIES_SETTING& setting, const SeriesFormat& format, bool interactive)
{
    SERIES_SETTING s = setting;
    // A quiet list holds the values up to the first that takes the entries past the limit.
    const int64_t entriesPerValue = int64_t{s.SubAdd_Enable ? s.SubAdd_Count : 1} * format.repeat;
    if (!interactive && entriesPerValue > 0)
        s.Count = static_cast<int32_t>(std::min<int64_t>(s.Count, kQuietLineLimit / entriesPerValue + 1));
    const NumberStyle numbers = NumberStyleOf(s, format.binary, format.lowercase);
    const NumberStyle subIndexes = SubIndexStyleOf(s, format.subIndexBase, format.lowercase, format.subStart);
    std::vector<std::string> entries;
    const int32_t lines = s.SubAdd_Enable ? s.SubAdd_Count : 1;
    for (int32_t k = 0; k < s.Count; ++k) {
        const int32_t value = static_cast<int32_t>(static_cast<uint32_t>(s.Start_No) +
                                                   static_cast<uint32_t>(k) * static_cast<uint32_t>(s.Increment));
        std::string number;
        AppendNumber(number, numbers, value);
        for (int32_t i = 0; i < lines; ++i) {
            std::string subIndex;
            if (s.SubAdd_Enable)
                AppendNumber(subIndex, subIndexes, format.subStart + i);
            const std::string entry =
                s.Prefix_Str + number + (s.SubAdd_Enable ? s.SubAdd_Delimiter + subIndex : "") + s.Suffix_Str;
            for (int32_t r = 0; r < format.repeat; ++r) {
                entries.push_back(format.lineTemplate ? ThroughTemplate(*format.lineTemplate, entry, number, subIndex,
                                                                        value, entries.size())
                                                      : entry);
            }
        }
    }
    std::string text;
    if (format.header && !entries.empty())
        text += *format.header + format.lineEnd;
    // Joined entries share lines, `columns` of them on each (all for 0).
    const std::size_t perLine = !format.join ? 1 : format.columns == 0 ? entries.size() : format.columns;
    for (std::size_t j = 0; j < entries.size(); ++j) {
        text += entries[j];
        const bool endsLine = (j + 1) % perLine == 0 || j + 1 == entries.size();
        text += endsLine ? format.lineEnd : *format.join;
    }
    return text;
}

std::string Difference(const std::string& made, const std::string& expected)
{
    std::size_t at = 0;
    while (at < made.size() && at < expected.size() && made[at] == expected[at])
        ++at;
    const std::size_t from = at < 20 ? 0 : at - 20;
    return "sizes " + std::to_string(made.size()) + " and " + std::to_string(expected.size()) +
           ", first difference at " + std::to_string(at) + ": made \"" + made.substr(from, 40) + "\", expected \"" +
           expected.substr(from, 40) + "\"";
}

}  // namespace series
