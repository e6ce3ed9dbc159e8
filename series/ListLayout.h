#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "series/LineTemplate.h"
#include "series/NumberText.h"
#include "series/SeriesFormat.h"
#include "series/SeriesSetting.h"

namespace series {

// What every line of a list is made of, read once from a setting and a format, and
// the exact byte counts that follow from it: the one place where the size of a list
// is reckoned. The generator announces the total to the sink before the first byte;
// the writer lays out the lines of one value as a block of the size reckoned here.
//
// An entry is written through the line template (the entry alone without one). The
// entry itself is a head (the prefix and the number: spaces, a minus sign, zeros,
// digits) and a tail (the delimiter and sub-index, the suffix). Every entry is ended by
// the join text or the line end; every line of a value is written `repeat` times in a
// row, each an entry. Entries are counted over the list from 0.
// The layout refers to the setting and the format it was read from: they outlive it.
struct ListLayout {
    ListLayout(const SERIES_SETTING& s, const SeriesFormat& format);

    const SERIES_SETTING& setting;
    NumberStyle numbers;        // the values' numbers
    NumberStyle subIndexes;     // the sub-indexes
    int32_t subStart;           // the first sub-index
    const LineTemplate& line;   // the pieces of every entry
    const std::vector<std::string>& header;  // the lines before the list
    std::string_view entryEnd;  // ends an entry within a line: the join text, or the line end
    std::string_view listEnd;   // ends every line, the list's last included: the line end
    bool joined;                // entries share lines, entryEnd between them
    uint64_t perLine;           // entries on each line: 1 unless joined; as many as there are for none given
    int32_t linesPerValue;      // one, or one per sub-address
    int32_t repeat;
    // What the template holds in every entry: its own characters, and how many entries,
    // numbers and sub-indexes.
    uint64_t textBytesPerEntry;
    int32_t entryUses;
    int32_t numberUses;
    int32_t subUses;
    // The digits of the sub-indexes of one value, each once.
    uint64_t subIndexDigits;

    int64_t EntriesPerValue() const { return int64_t{linesPerValue} * repeat; }
    // The end of entry `entry` when it is not the list's last.
    std::string_view EndOf(uint64_t entry) const { return (entry + 1) % perLine == 0 ? listEnd : entryEnd; }
    // Whether the entries of every value end as the first value's do, so that one
    // value's lines, laid out once, serve for every other value.
    bool ValuesEndAlike() const;

    // Bytes of the tails of one value's lines, each once, counted without formatting them.
    uint64_t TailBytesPerValue() const;
    // Bytes of the entries of one value whose number text is `numberLength` long and
    // whose value and count fields take `fieldBytes` in every entry, as they stand inside
    // the list when the value's first entry begins a line: every entry ended by its end.
    uint64_t ValueBytes(std::size_t numberLength, uint64_t fieldBytes = 0) const;
    // Bytes of the list of the first `values` values (0 for none), its header included
    // and its last entry ended by listEnd. Counts past 2^64 - 1 stop there.
    uint64_t ListBytes(int64_t values) const;
    // At least the bytes of the longest line of that list, the header included, without
    // its line end: exact where every line holds one entry and the template writes no
    // value or count field, for the longest number and the longest tail come together in
    // the same value; else as if every field and every entry of a line were at its longest.
    uint64_t LongestLineBytes(int64_t values) const;

private:
    // Bytes of the ends of `count` entries from entry `first`, none of them the list's last.
    uint64_t EndBytes(uint64_t first, uint64_t count) const;
};

}  // namespace series
