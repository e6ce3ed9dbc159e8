#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "NumberText.h"
#include "SeriesFormat.h"
#include "SeriesSetting.h"

// What every line of a list is made of, read once from a setting and a format, and
// the exact byte counts that follow from it: the one place where the size of a list
// is reckoned. The generator announces the total to the sink before the first byte;
// the writer lays out the lines of one value as a block of the size reckoned here.
//
// A line is a head (the prefix and the number: spaces, a minus sign, zeros, digits)
// and a tail (the delimiter and sub-index, the suffix, and the entry's end). Every
// line of a value is written `repeat` times in a row; each is an entry.
// The layout refers to the setting and the format it was read from: they outlive it.
struct ListLayout {
    ListLayout(const SERIES_SETTING& s, const SeriesFormat& format);

    const SERIES_SETTING& setting;
    NumberStyle numbers;        // the values' numbers
    NumberStyle subIndexes;     // the sub-indexes
    std::string_view entryEnd;  // ends every entry but the last: the line end, or the join text
    std::string_view listEnd;   // ends the last entry: the line end
    bool joined;                // the entries go on one line, entryEnd between them
    int32_t linesPerValue;      // one, or one per sub-address
    int32_t repeat;

    int64_t EntriesPerValue() const { return int64_t{linesPerValue} * repeat; }

    // Bytes of the tails of one value's lines, each once, counted without formatting them.
    uint64_t TailBytesPerValue() const;
    // Bytes of the entries of one value whose number text is `numberLength` long, as
    // they stand inside the list: every entry ended by entryEnd.
    uint64_t ValueBytes(std::size_t numberLength) const;
    // Bytes of the list of the first `values` values (0 for none), the last entry
    // ended by listEnd. Counts past 2^64 - 1 stop there.
    uint64_t ListBytes(int64_t values) const;
};
