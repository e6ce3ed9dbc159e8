#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "series/CountCursor.h"
#include "series/DigitStores.h"
#include "series/LineAssembly.h"
#include "series/ListLayout.h"
#include "series/NumberText.h"

namespace series {

// The lines of one value for numbers of one shape (NumberPieces::SameShape), laid out
// once as text, and how the writer uses it.
struct ValueBlock {
    enum class Use {
        None,    // nothing laid out: before the first value
        Lines,   // each value's lines are written one by one: they do not fit the buffer, do not
                 // end as the next value's do, or a count changes its shape among them
        Copies,  // the buffer is filled with copies of `text`, and then only the digits change
    };

    Use use = Use::None;
    NumberPieces shape;
    std::string text;
    std::vector<uint32_t> digitOffsets;  // where each line's digits start in `text`
    std::optional<WordStore> wordStore;  // none: the digits are copied in pieces
    // With a line template's value or count fields: their shapes (a count's over all
    // the block's entries), the places of the number's and the value fields' digits, the
    // last first, and those of the counts, entry after entry.
    std::vector<NumberPieces> fieldShapes;
    std::vector<NumberPieces> countShapes;
    std::vector<DigitPlace> valuePlaces;
    std::vector<DigitPlace> countPlaces;
    // Every place, counts' included, in the order the word copies write them: the last
    // first, so that a word covers only digits of its own copy written after it; and
    // whether each of them takes a word while every count moves once a copy (one entry a
    // value).
    std::vector<DigitPlace> wordPlaces;
    bool everyPlaceAWord = false;
    // Bytes from the start of the buffer that hold copies of `text`: a later pass over
    // the buffer finds the prefixes, sub-addresses, suffixes and line ends there.
    std::size_t copiesInBuffer = 0;
    // The texts have changed only their digits since they were last written: they still
    // have the shapes above, without comparing.
    bool cursorInShape = false;
};
// Copies of a value's block, from the entry the counts are at, whose entries keep every
// count in shape: at most INT64_MAX, that many without counts.
int64_t CopiesWithCountsInShape(const std::vector<CountCursor>& counts, int64_t entriesPerValue);

// The block for texts of the shapes of `texts`, its first entry `firstEntry` of the list,
// with `counts` at that entry (one per LineTemplate::counts). Laid out for copies
// (Use::Copies) when it holds every tail cached, no more entries and no more bytes than
// `capacity`, every copy of it ends its entries alike and its counts keep their shape
// over its entries; otherwise Use::Lines, with only the shapes kept. The storage of
// `recycled`, the block it replaces, is taken over, so that a list whose shapes change
// often does not allocate each block anew.
ValueBlock LayOutValueBlock(LineAssembly& lines, const ListLayout& layout, const ValueTexts& texts,
                            const std::vector<CountCursor>& counts, uint64_t firstEntry, std::size_t capacity,
                            ValueBlock recycled = {});

}  // namespace series
