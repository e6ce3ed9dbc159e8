#include "tests/support/SeriesReference.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "series/LineTemplate.h"
#include "series/NumberText.h"
#include "series/SeriesGenerator.h"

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

// `text` as a CSV field: in double quotes, each of its own doubled.
std::string CsvQuoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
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
            text += piece.quoted ? CsvQuoted(entry) : entry;
            break;
        case LineTemplate::Field::Number:
            text += number;
            break;
        case LineTemplate::Field::Sub:
            text += subIndex;
            break;
        case LineTemplate::Field::Value: {
            // The result in full: the lists that go this way hold it within 32 bits.
            const LineTemplate::ValueField& field = line.values[piece.slot];
            const int64_t result = field.scale * int64_t{value} + field.offset;
            const bool minus = field.style.base == 10 && result < 0;
            const uint64_t magnitude = minus ? uint64_t{0} - static_cast<uint64_t>(result)
                                             : static_cast<uint32_t>(static_cast<uint64_t>(result));
            text += FieldText(field.style, minus, magnitude);
            break;
        }
        case LineTemplate::Field::Count: {
            const LineTemplate::CountField& count = line.counts[piece.slot];
            text += FieldText(count.style, false, count.first + count.scale * place);
            break;
        }
        }
    }
    return text;
}

// The entries of the first `values` values, at most `most` of them.
std::vector<std::string> Entries(const SERIES_SETTING& s, const SeriesFormat& format, int64_t values, std::size_t most)
{
    const NumberStyle numbers = NumberStyleOf(s, format.binary, format.lowercase);
    const NumberStyle subIndexes = SubIndexStyleOf(s, format.subIndexBase, format.lowercase, format.subStart);
    std::vector<std::string> entries;
    const int32_t lines = s.SubAdd_Enable ? s.SubAdd_Count : 1;
    // Values without lines are not formatted at all.
    if (lines <= 0)
        return entries;
    for (int64_t k = 0; k < values && entries.size() < most; ++k) {
        const int32_t value = static_cast<int32_t>(static_cast<uint32_t>(s.Start_No) +
                                                   static_cast<uint32_t>(k) * static_cast<uint32_t>(s.Increment));
        std::string number;
        AppendNumber(number, numbers, value);
        for (int32_t i = 0; i < lines && entries.size() < most; ++i) {
            std::string subIndex;
            if (s.SubAdd_Enable)
                AppendNumber(subIndex, subIndexes, format.subStart + i);
            const std::string entry =
                s.Prefix_Str + number + (s.SubAdd_Enable ? s.SubAdd_Delimiter + subIndex : "") + s.Suffix_Str;
            for (int32_t r = 0; r < format.repeat && entries.size() < most; ++r) {
                entries.push_back(format.lineTemplate ? ThroughTemplate(*format.lineTemplate, entry, number, subIndex,
                                                                        value, entries.size())
                                                      : entry);
            }
        }
    }
    return entries;
}

// What the lines of a list hold, without their ends: the header, then the entries,
// joined `columns` to a line (all for 0) where they are joined.
std::vector<std::string> LinesOf(const std::vector<std::string>& entries, const SeriesFormat& format)
{
    std::vector<std::string> lines;
    if (entries.empty())
        return lines;
    lines = format.header;
    const std::size_t perLine = !format.join ? 1 : format.columns == 0 ? entries.size() : format.columns;
    for (std::size_t j = 0; j < entries.size(); ++j) {
        if (j % perLine == 0)
            lines.emplace_back();
        else
            lines.back() += *format.join;
        lines.back() += entries[j];
    }
    return lines;
}

// A line as a shown list shows it: at most kShownLineBytes bytes of it, whole
// characters, then the mark where it had more.
std::string Shown(const std::string& line, bool cp932)
{
    if (line.size() <= kShownLineBytes)
        return line;
    std::size_t end = 0;
    if (cp932) {
        for (std::size_t at = 0; at <= kShownLineBytes;) {
            end = at;
            const auto c = static_cast<unsigned char>(line[at]);
            at += (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
        }
    } else {
        end = kShownLineBytes;
        while ((static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
    }
    return line.substr(0, end) + std::string(cp932 ? kCutMarkCp932 : kCutMark);
}

}  // namespace

std::string ReferenceList(const SERIES_SETTING& s, const SeriesFormat& format, bool interactive, bool shown)
{
    // A quiet list holds the values up to the first that takes the entries past the
    // limit, and no more entries than its most.
    const int64_t entriesPerValue = int64_t{s.SubAdd_Enable ? s.SubAdd_Count : 1} * format.repeat;
    const int64_t quietValues =
        entriesPerValue > 0 ? std::min<int64_t>(s.Count, kQuietLineLimit / entriesPerValue + 1) : s.Count;
    const auto quietLines = [&] { return LinesOf(Entries(s, format, quietValues, kQuietLinesAtMost), format); };
    std::vector<std::string> lines =
        interactive ? LinesOf(Entries(s, format, s.Count, SIZE_MAX), format) : quietLines();
    // A shown list with a line too long to show stops as a quiet one does.
    const auto tooLong = [](const std::string& line) { return line.size() > kShownLineBytes; };
    if (interactive && shown && std::any_of(lines.begin(), lines.end(), tooLong))
        lines = quietLines();
    std::string text;
    for (const std::string& line : lines)
        text += (interactive && !shown ? line : Shown(line, format.cp932)) + format.lineEnd;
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
