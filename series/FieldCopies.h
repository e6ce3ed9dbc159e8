#pragma once

#include <cstdint>
#include <vector>

#include "series/CopyRun.h"
#include "series/CountCursor.h"
#include "series/DigitStores.h"
#include "series/LineAssembly.h"
#include "series/ValueBlockLayout.h"

namespace series {

// Copies of a block whose line template writes value or count fields: each copy's
// places take the digits of the number, of the value fields and of the counts, the
// texts stepped after each copy and the counts after each of its entries. Each call
// writes copies from the run's end while every text and count changes only its digits,
// up to `until` copies in the run; ListWriter decides which call writes which copies.
class FieldCopies {
public:
    // For the texts of the value the run begins with and `counts` at its first entry (one
    // per LineTemplate::counts), a copy holding `entriesPerValue` entries.
    FieldCopies(const ValueBlock& block, ValueTexts& texts, std::vector<CountCursor>& counts, int64_t entriesPerValue);

    // Whether every place of the block takes a word and every source with places counts
    // up, as PutWords needs.
    bool TakesWords() const;
    // The run's first copies, in place, whose every place takes a word: the words are
    // kept from copy to copy, and only the last digit of each is raised while no carry runs.
    void PutWords(CopyRun& run, int64_t until);
    // Copies in place, each place written by its word where it takes one.
    void PutInPlace(CopyRun& run, int64_t until);
    // Copies laid down whole, then their places written exactly; they extend the copies
    // in place where they follow them.
    void LayDown(CopyRun& run, int64_t until);

private:
    template <bool kInPlace>
    void PutPlaces(CopyRun& run, int64_t until);

    const ValueBlock& block_;
    ValueTexts& texts_;
    std::vector<CountCursor>& counts_;
    int64_t entriesPerValue_;
    std::vector<DigitSource> sources_;  // of the places: the number, the value fields, the counts
};

}  // namespace series
