#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "series/CountCursor.h"
#include "series/DigitStores.h"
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
// Which path writes a value (Write decides, from the block LayOutValueBlock returns):
//
//   block        template fields   copies in place (earlier pass)    copies laid down
//   Use::Lines   any               PutValueLines: the value's lines assembled one by one
//   Use::Copies  none              PutBlocks: a word a line if the   PutBlocks: the block
//                                  block has a word store, else      whole, then its digits
//                                  the digits in pieces              in pieces
//   Use::Copies  value or count    PutWordCopies if every place      PutFieldCopies<false>
//                                  takes a word and its source
//                                  counts up (CanPutWords), else
//                                  PutFieldCopies<true>
//
// A copy run stops where a text changes more than its digits; a field block whose count
// would change its shape within the value goes the line-by-line way (PutFieldBlocks
// returns 0). The header and a shown list are always assembled line by line.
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
    // Where the next copies of the block go: from the end of the buffer's bytes, as many
    // as it takes (at most `count`), the first of them on copies of an earlier pass.
    struct CopyRun {
        char* start;
        char* buffer;
        char* laidOutEnd;  // the end of the copies of an earlier pass, lined up with `start`
        int64_t room;
        int64_t inPlace;
    };
    CopyRun BeginCopies(int64_t count);
    // Takes the `done` copies written up to `at`.
    void EndCopies(const CopyRun& run, char* at, char* laidOutEnd, int64_t done, bool onlyDigits);
    // Writes copies of the block for the values from the one `texts` holds, stepping it
    // after each, while only the digits change, at most `count` and as many as the
    // buffer takes before it must go out. Returns how many.
    int64_t PutBlocks(ValueTexts& texts, int64_t count);
    // The same for a line template with value or count fields, whose digits are
    // written too. Returns 0 when a count would change its shape within the value.
    int64_t PutFieldBlocks(ValueTexts& texts, int64_t count);
    // Writes copies from `at` while `done` is below `until` and only digits change, each
    // copy's places written and the texts and counts stepped; laid down whole first
    // unless `kInPlace`.
    template <bool kInPlace>
    void PutFieldCopies(ValueTexts& texts, char*& at, char*& laidOutEnd, int64_t& done, int64_t until,
                        bool& onlyDigits);
    // Whether every place of the block takes a word and every source with places counts up.
    bool CanPutWords(const ValueTexts& texts) const;
    // The same for copies in place whose every place takes a word: the words are kept
    // from copy to copy, and only the last digit of each is raised while no carry runs.
    void PutWordCopies(ValueTexts& texts, char*& at, int64_t& done, int64_t until, bool& onlyDigits);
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
    std::vector<DigitSource> sources_;  // of the places: the number, the value fields, the counts
};

}  // namespace series
