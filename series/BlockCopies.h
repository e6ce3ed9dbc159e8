#pragma once

#include <cstdint>

#include "series/CopyRun.h"
#include "series/NumberCursor.h"
#include "series/ValueBlockLayout.h"

namespace series {

// Copies of a block whose line template writes no value or count field: a copy differs
// from the one before only in the number's digits, which stand at the block's digit
// offsets. Each call writes copies from the run's end while the number, stepped after
// each copy, changes only its digits, up to `until` copies in the run; ListWriter
// decides which call writes which copies.
class BlockCopies {
public:
    BlockCopies(const ValueBlock& block, NumberCursor& number) : block_(block), number_(number) {}

    // Copies in place, laid down by an earlier pass, each line's digits written by the
    // block's word store, which it must have.
    void PutWords(CopyRun& run, int64_t until);
    // Copies in place, their digits written in pieces.
    void PutInPlace(CopyRun& run, int64_t until);
    // Copies laid down whole, then their digits written in pieces; they extend the
    // copies in place where they follow them.
    void LayDown(CopyRun& run, int64_t until);

private:
    template <bool kInPlace>
    void PutDigits(CopyRun& run, int64_t until);

    const ValueBlock& block_;
    NumberCursor& number_;
};

}  // namespace series
