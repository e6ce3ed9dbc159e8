#include "series/ListLayout.h"

#include <algorithm>
#include <limits>

#include "series/LengthBands.h"
#include "series/SaturatingMath.h"

namespace series {

namespace {

// Bytes of the texts of the first n values from `start` in steps of `step` in `style`.
uint64_t NumberBytes(const NumberStyle& style, int32_t start, int32_t step, int64_t n)
{
    return LengthBands::OfValues(style, start, step, n).Bytes();
}

// The count of entry `entry`, kSaturated where it would pass it.
uint64_t CountAt(const LineTemplate::CountField& count, uint64_t entry)
{
    return AddSat(count.first, MulSat(count.scale, entry));
}

// Digits of the sub-indexes of one value in `style`, from `first`, each once.
uint64_t SubIndexDigits(const SERIES_SETTING& s, const NumberStyle& style, int32_t first)
{
    if (!s.SubAdd_Enable || s.SubAdd_Count <= 0)
        return 0;
    return LengthBands::OfCounts(style, static_cast<uint64_t>(first), static_cast<uint64_t>(s.SubAdd_Count)).Bytes();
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
      subUses(line.Uses(LineTemplate::Field::Sub)),
      subIndexDigits(SubIndexDigits(s, subIndexes, subStart))
{
    // A quoted entry's quotes are characters of the template too: its own two, and one
    // more for every quote of the prefix, the delimiter and the suffix.
    const auto quotes = [](std::string_view text) {
        return static_cast<uint64_t>(std::count(text.begin(), text.end(), '"'));
    };
    const uint64_t quotedEntryExtra =
        2 + quotes(s.Prefix_Str) + quotes(s.Suffix_Str) + (s.SubAdd_Enable ? quotes(s.SubAdd_Delimiter) : 0);
    for (const LineTemplate::Piece& piece : line.pieces)
        textBytesPerEntry += piece.text.size() + (piece.quoted ? quotedEntryExtra : 0);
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

uint64_t ListLayout::TailBytesPerValue() const
{
    const uint64_t fixed = setting.Suffix_Str.size();
    if (!setting.SubAdd_Enable)
        return fixed;
    const int32_t lines = setting.SubAdd_Count;
    if (lines <= 0)
        return 0;
    const uint64_t perSubAddress = fixed + setting.SubAdd_Delimiter.size();
    return AddSat(MulSat(perSubAddress, static_cast<uint64_t>(lines)), subIndexDigits);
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
                                     MulSat(static_cast<uint64_t>(subUses), subIndexDigits));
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
    total = AddSat(total, MulSat(MulSat(numberTexts, perValue),
                                 NumberBytes(numbers, setting.Start_No, setting.Increment, values)));
    const uint64_t perLines = AddSat(MulSat(static_cast<uint64_t>(entryUses), TailBytesPerValue()),
                                     MulSat(static_cast<uint64_t>(subUses), subIndexDigits));
    total = AddSat(total, MulSat(MulSat(n, static_cast<uint64_t>(repeat)), perLines));
    for (uint32_t slot = 0; slot < line.values.size(); ++slot) {
        const auto uses = static_cast<uint64_t>(line.Uses(LineTemplate::Field::Value, slot));
        const LineTemplate::ValueField& field = line.values[slot];
        total = AddSat(total, MulSat(MulSat(uses, perValue), NumberBytes(field.style, field.Of(setting.Start_No),
                                                                         field.StepOf(setting.Increment), values)));
    }
    for (uint32_t slot = 0; slot < line.counts.size(); ++slot) {
        const LineTemplate::CountField& count = line.counts[slot];
        const auto uses = static_cast<uint64_t>(line.Uses(LineTemplate::Field::Count, slot));
        total = AddSat(total,
                       MulSat(uses, LengthBands::OfCounts(count.style, count.first, entries, count.scale).Bytes()));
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
    const std::size_t number = LengthBands::OfValues(numbers, s.Start_No, s.Increment, values).Longest();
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
        const LineTemplate::ValueField& field = line.values[slot];
        entry = AddSat(entry, MulSat(uses, LengthBands::OfValues(field.style, field.Of(s.Start_No),
                                                                 field.StepOf(s.Increment), values)
                                               .Longest()));
    }
    // A count's text grows with the count: the list's last entry has the longest.
    for (uint32_t slot = 0; slot < line.counts.size(); ++slot) {
        const LineTemplate::CountField& count = line.counts[slot];
        const auto uses = static_cast<uint64_t>(line.Uses(LineTemplate::Field::Count, slot));
        entry = AddSat(entry, MulSat(uses, CountTextLength(count.style, CountAt(count, entries - 1))));
    }
    const uint64_t onALine = std::min(perLine, entries);
    const uint64_t longest = AddSat(MulSat(onALine, entry), MulSat(onALine - 1, entryEnd.size()));
    uint64_t longestHeader = 0;
    for (const std::string& headerLine : header)
        longestHeader = std::max<uint64_t>(longestHeader, headerLine.size());
    return std::max(longest, longestHeader);
}

}  // namespace series
