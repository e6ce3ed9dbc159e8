#pragma once

#include <cstdint>

#include "series/OutputBuffer.h"
#include "series/ValueBlockLayout.h"

namespace series {

// Copies of a value's block written at one go from the end of the output buffer's
// bytes: where they may go, fixed when the run begins, and how far the copies have come,
// which each copy engine takes and advances (BlockCopies, FieldCopies).
struct CopyRun {
    char* buffer;     // the start of the output buffer
    char* start;      // where the first copy goes
    int64_t room;     // copies the buffer takes, at most as many as were asked for
    int64_t inPlace;  // the first of them, which fall on copies of an earlier pass

    char* at;          // where the next copy goes
    char* laidOutEnd;  // the end of the copies laid down in the buffer, lined up with `start`
    int64_t done;      // copies written
    bool onlyDigits;   // the texts changed only their digits so far: another copy may follow

    // At most `count` copies of `block` into `out`, which goes to the sink first if not
    // even one copy fits behind its bytes.
    static CopyRun Begin(OutputBuffer& out, const ValueBlock& block, int64_t count);
    // Takes the copies written into `out`, and keeps in `block` where its copies lie in
    // the buffer and whether the texts are still in its shape.
    void End(OutputBuffer& out, ValueBlock& block) const;
};

}  // namespace series
