#include "series/DigitStores.h"

#include <bit>

namespace series {

namespace {

// Writes the `size` digits at `digits` at every offset from `block`. The digits are
// held in registers: two stores per line that may overlap, and no call.
template <class Word>
void PatchWith(char* block, const uint32_t* offsets, const uint32_t* end, const char* digits, std::size_t size)
{
    Word head;
    Word tail;
    std::memcpy(&head, digits, sizeof head);
    std::memcpy(&tail, digits + size - sizeof tail, sizeof tail);
    for (; offsets != end; ++offsets) {
        char* const to = block + *offsets;
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + size - sizeof tail, &tail, sizeof tail);
    }
}

struct Word128 {
    uint64_t low, high;
};

// Digits longer than two of the widest words: a count in binary past 2^32, which no list
// of reasonable size reaches. Kept out of line, so that the common sizes need no more registers.
[[gnu::cold, gnu::noinline]] void PatchLongDigits(char* block, const uint32_t* first, const uint32_t* end,
                                                  const char* digits, std::size_t size)
{
    for (const uint32_t* offset = first; offset != end; ++offset)
        std::memcpy(block + *offset, digits, size);
}

}  // namespace

void PatchDigits(char* block, const uint32_t* first, const uint32_t* end, const char* digits, std::size_t size)
{
    if (size >= 16) {
        if (size <= 2 * sizeof(Word128)) {
            PatchWith<Word128>(block, first, end, digits, size);
        } else {
            PatchLongDigits(block, first, end, digits, size);
        }
    } else if (size >= 8) {
        PatchWith<uint64_t>(block, first, end, digits, size);
    } else if (size >= 4) {
        PatchWith<uint32_t>(block, first, end, digits, size);
    } else if (size > 0) {  // the first digit and the last, then any between
        PatchWith<uint8_t>(block, first, end, digits, size);
    }
    if (size == 3) {
        for (const uint32_t* offset = first; offset != end; ++offset)
            block[*offset + 1] = digits[1];
    }
}

void PatchDigits(char* block, const std::vector<uint32_t>& offsets, const char* digits, std::size_t size)
{
    PatchDigits(block, offsets.data(), offsets.data() + offsets.size(), digits, size);
}

uint64_t DigitsMask(std::size_t digitCount)
{
    const std::size_t back = WordStore::kWord - digitCount;
    return std::endian::native == std::endian::little ? ~uint64_t{0} << (8 * back) : ~uint64_t{0} >> (8 * back);
}

namespace {

// The word store with `back` bytes before the digits, those bytes being `around`.
WordStore WordStoreOf(std::size_t back, const char (&around)[WordStore::kWord])
{
    WordStore store{};
    store.back = back;
    std::memcpy(&store.around, around, WordStore::kWord);
    store.digits = DigitsMask(WordStore::kWord - back);
    return store;
}

// The word store for the digits at `start`, if they can take one (see PlaceOf).
std::optional<WordStore> PlaceWordStore(const std::string& block, const std::vector<bool>& digit, uint32_t start,
                                        std::size_t digitCount, bool othersWrittenAfter)
{
    constexpr std::size_t kWord = WordStore::kWord;
    if (digitCount == 0 || digitCount > kWord)
        return std::nullopt;
    const std::size_t back = kWord - digitCount;
    const auto size = static_cast<int64_t>(block.size());
    char around[kWord] = {};
    for (std::size_t j = 0; j < back; ++j) {
        int64_t at = int64_t{start} - static_cast<int64_t>(back - j);
        const bool inCopyBefore = at < 0;
        if (inCopyBefore)
            at += size;
        if (at < 0 || (digit[static_cast<std::size_t>(at)] && (inCopyBefore || !othersWrittenAfter)))
            return std::nullopt;
        around[j] = block[static_cast<std::size_t>(at)];
    }
    return WordStoreOf(back, around);
}

}  // namespace

std::optional<WordStore> WordStoreFor(const std::string& block, const std::vector<uint32_t>& digitOffsets,
                                      std::size_t digitCount)
{
    constexpr std::size_t kWord = WordStore::kWord;
    if (digitCount == 0 || digitCount > kWord || digitOffsets.empty())
        return std::nullopt;
    const std::size_t back = kWord - digitCount;
    const auto size = static_cast<int64_t>(block.size());
    char around[kWord] = {};
    for (std::size_t i = 0; i < digitOffsets.size(); ++i) {
        const int64_t offset = digitOffsets[i];
        const int64_t previousEnd =
            static_cast<int64_t>((i == 0 ? digitOffsets.back() : digitOffsets[i - 1]) + digitCount) -
            (i == 0 ? size : 0);
        if (offset - previousEnd < static_cast<int64_t>(back))
            return std::nullopt;
        for (std::size_t j = 0; j < back; ++j) {
            const int64_t at = offset - static_cast<int64_t>(back - j);
            const char c = block[static_cast<std::size_t>(at < 0 ? at + size : at)];
            if (i == 0)
                around[j] = c;
            else if (around[j] != c)
                return std::nullopt;
        }
    }
    return WordStoreOf(back, around);
}

DigitPlace PlaceOf(const std::string& block, const std::vector<bool>& digit, uint32_t start, std::size_t source,
                   std::size_t digitCount, bool othersWrittenAfter)
{
    const std::optional<WordStore> word = PlaceWordStore(block, digit, start, digitCount, othersWrittenAfter);
    return {start, static_cast<uint32_t>(source), word.has_value(), word.value_or(WordStore{})};
}

// For the checks: the `back` bytes at `to` are those the word store puts there.
bool AroundInPlace(const char* to, const WordStore& store)
{
    char around[WordStore::kWord];
    std::memcpy(around, &store.around, sizeof around);
    return std::memcmp(to, around, store.back) == 0;
}

}  // namespace series
