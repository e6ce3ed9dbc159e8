#include "series/BlockCopies.h"

#include <cstddef>
#include <cstring>
#include <optional>

#include "series/DigitStores.h"
#include "series/Invariant.h"

namespace series {

void BlockCopies::PutWords(CopyRun& run, int64_t until)
{
    // The digits stay where they are while only they change: at the end of the cursor's
    // text, whose buffer holds a whole word before their end.
    NumberCursor& number = number_;
    const NumberPieces& text = number.Text();
    const char* const digitsEnd = text.Digits() + text.digitCount;
    // Held in locals: the stores of characters could otherwise change any member.
    const std::size_t size = block_.text.size();
    const uint32_t* const firstOffset = block_.digitOffsets.data();
    const uint32_t* const endOffset = firstOffset + block_.digitOffsets.size();
    KUIRETTO_ASSERT(block_.wordStore.has_value());
    const WordStore store = *block_.wordStore;
    KUIRETTO_ASSERT(digitsEnd == text.buffer + NumberPieces::kMaxDigits);
    KUIRETTO_ASSERT(text.digitCount + store.back == WordStore::kWord);
    // The first line's word may begin before the buffer, in its headroom.
    KUIRETTO_ASSERT(store.back <= OutputBuffer::kHeadroom);
    char* const buffer = run.buffer;
    char* at = run.at;
    int64_t done = run.done;
    bool onlyDigits = run.onlyDigits;
    // The copy before each one is in place too, or the buffer's headroom.
    while (done < until && onlyDigits) {
        const uint64_t word = store.For(digitsEnd);
        for (const uint32_t* offset = firstOffset; offset != endOffset; ++offset) {
            char* const to = at + *offset - store.back;
            KUIRETTO_ASSERT(to < buffer || AroundInPlace(to, store));
            std::memcpy(to, &word, sizeof word);
        }
        at += size;
        ++done;
        onlyDigits = number.Step();
    }
    run.at = at;
    run.done = done;
    run.onlyDigits = onlyDigits;
}

template <bool kInPlace>
void BlockCopies::PutDigits(CopyRun& run, int64_t until)
{
    NumberCursor& number = number_;
    const NumberPieces& text = number.Text();
    const char* const digits = text.Digits();
    const std::size_t digitCount = text.digitCount;
    // Held in locals: the stores of characters could otherwise change any member.
    const std::size_t size = block_.text.size();
    const char* const block = block_.text.data();
    const uint32_t* const firstOffset = block_.digitOffsets.data();
    const uint32_t* const endOffset = firstOffset + block_.digitOffsets.size();
    char* at = run.at;
    char* laidOutEnd = run.laidOutEnd;
    int64_t done = run.done;
    bool onlyDigits = run.onlyDigits;
    while (done < until && onlyDigits) {
        if (!kInPlace) {
            std::memcpy(at, block, size);
            if (at == laidOutEnd)
                laidOutEnd += size;
        }
        PatchDigits(at, firstOffset, endOffset, digits, digitCount);
        at += size;
        ++done;
        onlyDigits = number.Step();
    }
    run.at = at;
    run.laidOutEnd = laidOutEnd;
    run.done = done;
    run.onlyDigits = onlyDigits;
}

void BlockCopies::PutInPlace(CopyRun& run, int64_t until)
{
    PutDigits<true>(run, until);
}

void BlockCopies::LayDown(CopyRun& run, int64_t until)
{
    PutDigits<false>(run, until);
}

}  // namespace series
