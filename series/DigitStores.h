#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace series {

// How digits are written into the copies of a block laid out once (BlockCopies,
// FieldCopies): exactly, or by one word store whose bytes before the digits are already
// in place or are written after it.

// The digits of every line of a block written with one word store each: the word that
// ends with a line's digits also covers `back` bytes before them, which are alike on
// every line (the last bytes of the line before, or of the copy of the block before,
// or the buffer's headroom) and already in place, so one word serves every line.
struct WordStore {
    static constexpr std::size_t kWord = sizeof(uint64_t);

    std::size_t back;  // bytes of the word before the digits, at most kWord - 1
    uint64_t around;   // those bytes in their places in the word, the digits' places 0
    uint64_t digits;   // the digits' places in the word: its last bytes in memory

    // The word for the digits that end at `digitsEnd`, which has kWord readable bytes before it.
    uint64_t For(const char* digitsEnd) const
    {
        uint64_t word;
        std::memcpy(&word, digitsEnd - kWord, kWord);
        return (word & digits) | around;
    }
};

// One place in a block where a line template's digits go (the number's, a value
// field's or a count's), in every copy. A copy laid down in an earlier pass takes them by
// one word store where the bytes the word covers before the digits are alike in every
// copy, or are digits written after these; any other copy takes them exactly.
struct DigitPlace {
    uint32_t start;   // where the digits begin in the block
    uint32_t source;  // whose digits: the number, the value fields, then the counts
    bool word;        // false: always written exactly
    WordStore store;  // the word, if `word`
};

// The digits that a source of a block's places holds while it keeps its shape: they end
// where its text's buffer ends.
struct DigitSource {
    const char* end;
    std::size_t count;
};

// Writes the `size` digits at `digits` at each offset from `first` to `end` from `block`.
void PatchDigits(char* block, const uint32_t* first, const uint32_t* end, const char* digits, std::size_t size);
void PatchDigits(char* block, const std::vector<uint32_t>& offsets, const char* digits, std::size_t size);

// The places of `digitCount` digits in a word, at most a word of them: its last bytes in memory.
uint64_t DigitsMask(std::size_t digitCount);

// Whether each line's digits, `digitCount` of them, can be written by one word store
// that ends with them: the word covers `back` bytes before them. For line 0 these are
// the last bytes of the block before, a copy of this one, or the buffer's headroom.
// None of them may be digits, and they must be alike on every line.
std::optional<WordStore> WordStoreFor(const std::string& block, const std::vector<uint32_t>& digitOffsets,
                                      std::size_t digitCount);

// The place of the digits of `source` at `start`, `digitCount` of them, in a block whose
// digits are `digit`. It takes one word store in a copy laid down in an earlier pass when
// the bytes the word covers before the digits are alike in every copy (and so no digits
// of the copy before, nor the buffer's headroom), or are digits written after these when
// `othersWrittenAfter`.
DigitPlace PlaceOf(const std::string& block, const std::vector<bool>& digit, uint32_t start, std::size_t source,
                   std::size_t digitCount, bool othersWrittenAfter);

// For the checks: the `back` bytes at `to` are those the word store puts there.
bool AroundInPlace(const char* to, const WordStore& store);

// Writes the digits of `source` at `place` in the copy of the block at `at`: by the word
// where the place takes one and the copy was laid down in an earlier pass.
template <bool kInPlace>
void PutDigits(char* at, const DigitPlace& place, const DigitSource& source)
{
    if (kInPlace && place.word) {
        const uint64_t word = place.store.For(source.end);
        std::memcpy(at + place.start - place.store.back, &word, sizeof word);
    } else {
        PatchDigits(at, &place.start, &place.start + 1, source.end - source.count, source.count);
    }
}

}  // namespace series
