#include "series/ListLayout.h"

#include <algorithm>
#include <limits>

#include "series/SaturatingMath.h"
#include "series/SeriesTerms.h"

namespace series {

namespace {

// Sum of the number text lengths of values 0 to n - 1, by the lengths they take.
uint64_t NumberBytes(const SERIES_SETTING& s, const NumberStyle& style, int64_t n)
{
    uint64_t bytes = 0;
    ForEachTextLength(style, s.Start_No, s.Increment, n,
                      [&](std::size_t length, uint64_t terms) { bytes = AddSat(bytes, MulSat(terms, length)); });
    return bytes;
}

// Sum of the text lengths of the counts from `first`, `terms` of them, by bands of
// counts of one length.
uint64_t CountBytes(const NumberStyle& style, uint64_t first, uint64_t terms)
{
    if (terms == 0)
        return 0;
    const uint64_t last = terms - 1 > kSaturated - first ? kSaturated : first + terms - 1;
    const uint64_t base = style.base;
    const bool letters = style.base == kLetterBase;
    uint64_t bytes = 0;
    auto band = [&](uint64_t lo, uint64_t hi) {
        const uint64_t from = std::max(lo, first);
        const uint64_t to = std::min(hi, last);
        if (from <= to)
            bytes = AddSat(bytes, MulSat(to - from + 1, CountTextLength(style, lo)));
    };
    if (letters)
        band(0, 0);
    for (uint64_t lo = letters ? 1 : 0, hi = base - (letters ? 0 : 1); lo <= last;) {
        band(lo, hi);
        if (hi == kSaturated)
            break;
        lo = hi + 1;
        hi = AddSat(MulSat(hi, base), base - (letters ? 0 : 1));
    }
    return bytes;
}

// Digits written for the sub-indexes `first` to first + count - 1 in `base`.
uint64_t SubIndexDigits(int32_t count, bool padded, uint32_t base, int32_t first)
{
    const uint64_t n = static_cast<uint64_t>(count);
    if (padded)  // every index is as wide as the largest one, and at least one digit
        return n * static_cast<uint64_t>(std::max(SubAddressWidth(int64_t{first} + count, base), 1));
    const uint64_t past = static_cast<uint64_t>(first) + n;
    uint64_t total = 0;
    // Indexes from `low` to `high` have `digits` digits.
    for (uint64_t digits = 1, low = 0, high = base - 1; low < past;
         ++digits, low = high + 1, high = high * base + base - 1) {
        const uint64_t from = std::max<uint64_t>(low, static_cast<uint64_t>(first));
        const uint64_t to = std::min(high, past - 1);
        if (from <= to)
            total += (to - from + 1) * digits;
    }
    return total;
}

const LineTemplate& EntryAlone()
{
    static const LineTemplate line = LineTemplate::EntryAlone();
    return line;
}

}  // namespace

ListLayout::ListLayout(const SERIES_SETTING& s, const SeriesFormat& format)
    : setting(s),
      numbers(NumberStyleOf(s, format.binary, format.lowercase)),
      subIndexes(SubIndexStyleOf(s, format.subIndexBase, format.lowercase, format.subStart)),
      subStart(format.subStart),
      line(format.lineTemplate ? *format.lineTemplate : EntryAlone()),
      header(format.header),
      entryEnd(format.join && format.columns != 1 ? std::string_view(*format.join) : std::string_view(format.lineEnd)),
      listEnd(format.lineEnd),
      joined(format.join && format.columns != 1),
      perLine(!joined              ? 1
              : format.columns > 0 ? static_cast<uint64_t>(format.columns)
                                   : kSaturated),
      linesPerValue(s.SubAdd_Enable ? s.SubAdd_Count : 1),
      repeat(format.repeat),
      textBytesPerEntry(0),
      entryUses(line.Uses(LineTemplate::Field::Entry)),
      numberUses(line.Uses(LineTemplate::Field::Number)),
      subUses(line.Uses(LineTemplate::Field::Sub))
{
    for (const LineTemplate::Piece& piece : line.pieces)
        textBytesPerEntry += piece.text.size();
}

bool ListLayout::ValuesEndAlike() const
{
    return perLine == 1 || perLine == kSaturated || static_cast<uint64_t>(EntriesPerValue()) % perLine == 0;
}

uint64_t ListLayout::EndBytes(uint64_t first, uint64_t count) const
{
    const uint64_t past = AddSat(first, count);
    const uint64_t lineEnds = past / perLine - first / perLine;
    return AddSat(MulSat(lineEnds, listEnd.size()), MulSat(count - lineEnds, entryEnd.size()));
}

uint64_t ListLayout::SubIndexBytesPerValue() const
{
    if (!setting.SubAdd_Enable || setting.SubAdd_Count <= 0)
        return 0;
    return SubIndexDigits(setting.SubAdd_Count, setting.SubAdd_Padding, subIndexes.base, subStart);
}

uint64_t ListLayout::TailBytesPerValue() const
{
    const uint64_t fixed = setting.Suffix_Str.size();
    if (!setting.SubAdd_Enable)
        return fixed;
    const int32_t lines = setting.SubAdd_Count;
    if (lines <= 0)
        return 0;
    const uint64_t perSubAddress = fixed + setting.SubAdd_Delimiter.size();
    return AddSat(MulSat(perSubAddress, static_cast<uint64_t>(lines)), SubIndexBytesPerValue());
}

uint64_t ListLayout::ValueBytes(std::size_t numberLength, uint64_t fieldBytes) const
{
    const uint64_t entries = static_cast<uint64_t>(EntriesPerValue());
    const uint64_t numberTexts = static_cast<uint64_t>(entryUses) + static_cast<uint64_t>(numberUses);
    // What every entry holds: the template's characters, the fields, the prefixes and numbers.
    const uint64_t perEntry = AddSat(
        AddSat(textBytesPerEntry, fieldBytes),
        AddSat(MulSat(static_cast<uint64_t>(entryUses), setting.Prefix_Str.size()), MulSat(numberTexts, numberLength)));
    // What differs from line to line of a value, each line once, then its repeats.
    const uint64_t perLines = AddSat(MulSat(static_cast<uint64_t>(entryUses), TailBytesPerValue()),
                                     MulSat(static_cast<uint64_t>(subUses), SubIndexBytesPerValue()));
    return AddSat(AddSat(MulSat(perEntry, entries), MulSat(perLines, static_cast<uint64_t>(repeat))),
                  EndBytes(0, entries));
}

uint64_t ListLayout::ListBytes(int64_t values) const
{
    if (values <= 0 || EntriesPerValue() <= 0)
        return 0;
    // The values' entries as ValueBytes counts them, summed over the values at once: the
    // lengths of numbers and value fields are summed by bands, those of counts too.
    const auto n = static_cast<uint64_t>(values);
    const auto perValue = static_cast<uint64_t>(EntriesPerValue());
    const uint64_t entries = MulSat(n, perValue);
    const uint64_t numberTexts = static_cast<uint64_t>(entryUses) + static_cast<uint64_t>(numberUses);
    uint64_t total =
        MulSat(entries, AddSat(textBytesPerEntry, MulSat(static_cast<uint64_t>(entryUses), setting.Prefix_Str.size())));
    total = AddSat(total, MulSat(MulSat(numberTexts, perValue), NumberBytes(setting, numbers, values)));
    const uint64_t perLines = AddSat(MulSat(static_cast<uint64_t>(entryUses), TailBytesPerValue()),
                                     MulSat(static_cast<uint64_t>(subUses), SubIndexBytesPerValue()));
    total = AddSat(total, MulSat(MulSat(n, static_cast<uint64_t>(repeat)), perLines));
    for (uint32_t slot = 0; slot < line.values.size(); ++slot) {
        const auto uses = static_cast<uint64_t>(line.Uses(LineTemplate::Field::Value, slot));
        total = AddSat(total, MulSat(MulSat(uses, perValue), NumberBytes(setting, line.values[slot], values)));
    }
    for (uint32_t slot = 0; slot < line.counts.size(); ++slot) {
        const LineTemplate::CountField& count = line.counts[slot];
        const auto uses = static_cast<uint64_t>(line.Uses(LineTemplate::Field::Count, slot));
        total = AddSat(total, MulSat(uses, CountBytes(count.style, count.first, entries)));
    }
    total = AddSat(total, EndBytes(0, entries));
    for (const std::string& headerLine : header)
        total = AddSat(total, headerLine.size() + listEnd.size());
    // The last entry ends with the line end, also where it would end with the join text.
    if (total == kSaturated)
        return total;
    return total - EndOf(entries - 1).size() + listEnd.size();
}

uint64_t ListLayout::LongestLineBytes(int64_t values) const
{
    if (values <= 0 || EntriesPerValue() <= 0)
        return 0;
    const SERIES_SETTING& s = setting;
    const std::size_t number = LongestText(numbers, s.Start_No, s.Increment, values);
    // The sub-indexes grow with the index: the last one is the longest.
    const std::size_t subIndex =
        s.SubAdd_Enable ? NumberTextLength(subIndexes, static_cast<int32_t>(int64_t{subStart} + linesPerValue - 1)) : 0;
    const uint64_t tail =
        AddSat(s.Suffix_Str.size(), s.SubAdd_Enable ? AddSat(s.SubAdd_Delimiter.size(), subIndex) : 0);
    const auto entries = MulSat(static_cast<uint64_t>(values), static_cast<uint64_t>(EntriesPerValue()));
    uint64_t entry = AddSat(
        textBytesPerEntry, MulSat(static_cast<uint64_t>(entryUses), AddSat(AddSat(s.Prefix_Str.size(), number), tail)));
    entry = AddSat(entry, MulSat(static_cast<uint64_t>(numberUses), number));
    entry = AddSat(entry, MulSat(static_cast<uint64_t>(subUses), subIndex));
    for (uint32_t slot = 0; slot < line.values.size(); ++slot) {
        const auto uses = static_cast<uint64_t>(line.Uses(LineTemplate::Field::Value, slot));
        entry = AddSat(entry, MulSat(uses, LongestText(line.values[slot], s.Start_No, s.Increment, values)));
    }
    // A count's text grows with the count: the list's last entry has the longest.
    for (uint32_t slot = 0; slot < line.counts.size(); ++slot) {
        const LineTemplate::CountField& count = line.counts[slot];
        const auto uses = static_cast<uint64_t>(line.Uses(LineTemplate::Field::Count, slot));
        entry = AddSat(entry, MulSat(uses, CountTextLength(count.style, AddSat(count.first, entries - 1))));
    }
    const uint64_t onALine = std::min(perLine, entries);
    const uint64_t longest = AddSat(MulSat(onALine, entry), MulSat(onALine - 1, entryEnd.size()));
    uint64_t longestHeader = 0;
    for (const std::string& headerLine : header)
        longestHeader = std::max<uint64_t>(longestHeader, headerLine.size());
    return std::max(longest, longestHeader);
}

}  // namespace series
