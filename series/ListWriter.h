#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "series/CountCursor.h"
#include "series/LineAssembly.h"
#include "series/LineCut.h"
#include "series/LineTemplate.h"
#include "series/ListLayout.h"
#include "series/NumberCursor.h"
#include "series/OutputBuffer.h"
#include "series/SeriesContract.h"
#include "series/ValueBlockLayout.h"

namespace series {

// Writes the lines of the values of a series. Consecutive values differ only in their
// digits while their text keeps its length, padding and sign, so the lines of one value
// are laid out once as a block; the buffer is filled with copies of that block, and
// every later pass over the same buffer finds the prefixes, sub-addresses, suffixes and
// line ends already in place and writes only the digits. A value whose lines would not
// fit the buffer, or do not end as the next value's do, is written line by line, its
// padding as a fill.
//
// Which path writes a value (Write decides, from the block LayOutValueBlock returns,
// and nothing else does; the copy engines write what they are told):
//
//   block        template fields   copies in place (earlier pass)    copies laid down
//   Use::Lines   any               PutValueLines: the value's lines assembled one by one
//   Use::Copies  none              BlockCopies::PutWords if the      BlockCopies::LayDown:
//                                  block has a word store, else      the block whole, then
//                                  BlockCopies::PutInPlace: the      its digits in pieces
//                                  digits in pieces
//   Use::Copies  value or count    FieldCopies::PutWords if every    FieldCopies::LayDown
//                                  place takes a word and its
//                                  source raises one digit a copy
//                                  (TakesWords),
//                                  else FieldCopies::PutInPlace
//
// A copy run (CopyRun) stops where a text changes more than its digits; a field block
// whose count would change its shape within the value goes the line-by-line way
// (CopiesWithCountsInShape is 0). The header and a shown list are always assembled line
// by line.
class ListWriter {
public:
    ListWriter(const ListLayout& layout, SeriesSink sink);

    // Announces the list's bytes to the sink and takes a buffer for them.
    void Begin(uint64_t totalBytes);
    // The header lines, before the first value.
    void WriteHeader();
    // The lines of `count` values from the one `texts` holds, stepping it after each.
    void Write(ValueTexts& texts, int64_t count);
    // The lines of the last value, which ends the list with listEnd, also on one line.
    void WriteLast(const ValueTexts& texts);
    // The rest to the sink: the whole list has gone out, as many bytes as Begin announced.
    void Flush();
    // Instead of all the above, a shown list: its header and its first `entries` entries,
    // from the value `start`, every line cut as `shown` says. Its bytes depend on where
    // the cuts fall, so it is assembled twice, line by line: measured, then announced
    // and written. For a preview's few hundred lines.
    void WriteShown(int32_t start, uint64_t entries, const ShownLines& shown);

private:
    static constexpr std::size_t kBufferBytes = std::size_t{1} << 18;

    template <class Out>
    void PutShown(Out& out, int32_t start, uint64_t entries, const ShownLines& shown);
    // Whether the texts have the shapes the block was laid out for.
    bool InShape(const ValueTexts& texts) const;
    // Writes copies of the block for the values from the one `texts` holds, stepping it
    // after each, while only the digits change, at most `count` and as many as the
    // buffer takes before it must go out. Returns how many.
    int64_t PutBlocks(ValueTexts& texts, int64_t count);
    // The same for a line template with value or count fields, whose digits are
    // written too. Returns 0 when a count would change its shape within the value.
    int64_t PutFieldBlocks(ValueTexts& texts, int64_t count);
    // Writes a run of at most `count` copies with `copies` (BlockCopies or FieldCopies):
    // those in place by words where `words`, the rest laid down. Returns how many.
    template <class Copies>
    int64_t PutRun(Copies& copies, bool words, int64_t count);
    // Writes the lines of the value `texts` holds one by one, then steps it.
    void PutValueLines(ValueTexts& texts);
    // Every count at the entry the list has reached.
    void SetCounts();

    const ListLayout& layout_;
    LineAssembly lines_;
    SeriesSink sink_;
    std::unique_ptr<OutputBuffer> out_;
    uint64_t announced_ = 0;
    ValueBlock block_;
    bool hasFields_;
    uint64_t entry_ = 0;                // entries written
    std::vector<CountCursor> counts_;   // one per LineTemplate::counts, at entry_
};

}  // namespace series
