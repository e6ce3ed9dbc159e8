#include "series/ValueBlockLayout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "series/Invariant.h"

namespace series {

namespace {

// The block of one value as text, with the places of the digits of its numbers and fields.
struct BlockText {
    std::string& text;
    std::vector<std::vector<uint32_t>>& valueMarks;  // the number's, then each value field's
    std::vector<std::vector<uint32_t>>& countMarks;  // each count's, entry after entry

    void Put(std::string_view piece) { text += piece; }
    void Fill(char c, std::size_t count) { text.append(count, c); }
    void EndEntry(std::string_view end, bool) { text += end; }
    void Mark(LineTemplate::Field field, uint32_t slot)
    {
        KUIRETTO_ASSERT(text.size() <= std::numeric_limits<uint32_t>::max());
        const auto offset = static_cast<uint32_t>(text.size());
        switch (field) {
        case LineTemplate::Field::Value:
            valueMarks[1 + slot].push_back(offset);
            return;
        case LineTemplate::Field::Count:
            countMarks[slot].push_back(offset);
            return;
        default:
            valueMarks[0].push_back(offset);
            return;
        }
    }
};

// Finds the places of the digits in a block of `entries` entries laid out with the marks given.
void PlaceDigits(ValueBlock& block, int64_t entries, const std::vector<std::vector<uint32_t>>& valueMarks,
                 const std::vector<std::vector<uint32_t>>& countMarks)
{
    // The digit counts of the sources: the number, the value fields, the counts.
    std::vector<std::size_t> digitCounts{block.shape.digitCount};
    for (const NumberPieces& shape : block.fieldShapes)
        digitCounts.push_back(shape.digitCount);
    for (const NumberPieces& shape : block.countShapes)
        digitCounts.push_back(shape.digitCount);
    const std::size_t firstCount = valueMarks.size();
    std::vector<bool> digit(block.text.size());
    const auto markDigits = [&](const std::vector<uint32_t>& marks, std::size_t source) {
        for (const uint32_t start : marks)
            std::fill_n(digit.begin() + start, digitCounts[source], true);
    };
    for (std::size_t source = 0; source < valueMarks.size(); ++source)
        markDigits(valueMarks[source], source);
    for (std::size_t slot = 0; slot < countMarks.size(); ++slot)
        markDigits(countMarks[slot], firstCount + slot);

    // The number's and the value fields' digits are written first, the last first: the
    // word of each covers only digits of its own copy written after it. The counts'
    // follow entry after entry, stepped between the entries.
    block.valuePlaces.clear();
    for (std::size_t source = 0; source < valueMarks.size(); ++source) {
        for (const uint32_t start : valueMarks[source])
            block.valuePlaces.push_back(PlaceOf(block.text, digit, start, source, digitCounts[source], true));
    }
    std::sort(block.valuePlaces.begin(), block.valuePlaces.end(),
              [](const DigitPlace& a, const DigitPlace& b) { return a.start > b.start; });
    block.countPlaces.clear();
    const auto word = [](const DigitPlace& place) { return place.word; };
    for (int64_t entry = 0; entry < entries; ++entry) {
        for (std::size_t slot = 0; slot < countMarks.size(); ++slot) {
            const std::size_t uses = countMarks[slot].size() / static_cast<std::size_t>(entries);
            const std::size_t source = firstCount + slot;
            for (std::size_t use = 0; use < uses; ++use) {
                const uint32_t start = countMarks[slot][static_cast<std::size_t>(entry) * uses + use];
                block.countPlaces.push_back(PlaceOf(block.text, digit, start, source, digitCounts[source], false));
            }
        }
    }
    // The word copies write the counts' places among the others, the last first, so a
    // count's word may cover digits written after it too.
    block.wordPlaces.clear();
    if (!countMarks.empty() && entries != 1)
        return;
    block.wordPlaces = block.valuePlaces;
    for (std::size_t slot = 0; slot < countMarks.size(); ++slot) {
        for (const uint32_t start : countMarks[slot])
            block.wordPlaces.push_back(
                PlaceOf(block.text, digit, start, firstCount + slot, digitCounts[firstCount + slot], true));
    }
    std::sort(block.wordPlaces.begin(), block.wordPlaces.end(),
              [](const DigitPlace& a, const DigitPlace& b) { return a.start > b.start; });
    block.everyPlaceAWord = std::all_of(block.wordPlaces.begin(), block.wordPlaces.end(), word);
}

}  // namespace

int64_t CopiesWithCountsInShape(const std::vector<CountCursor>& counts, int64_t entriesPerValue)
{
    const auto entries = static_cast<uint64_t>(entriesPerValue);
    uint64_t copies = std::numeric_limits<int64_t>::max();
    // A copy from entry k needs the steps to k + entries - 1 in shape.
    for (const CountCursor& count : counts) {
        const uint64_t steps = count.StepsInShape();
        copies = std::min(copies, steps / entries + (steps % entries == entries - 1 ? 1 : 0));
    }
    return static_cast<int64_t>(copies);
}

ValueBlock LayOutValueBlock(LineAssembly& lines, const ListLayout& layout, const ValueTexts& texts,
                            const std::vector<CountCursor>& counts, uint64_t firstEntry, std::size_t capacity,
                            ValueBlock recycled)
{
    ValueBlock block = std::move(recycled);
    block.shape = texts.number.Text();
    block.text.clear();
    block.digitOffsets.clear();
    block.wordStore.reset();
    block.fieldShapes.clear();
    block.countShapes.clear();
    block.valuePlaces.clear();
    block.countPlaces.clear();
    block.wordPlaces.clear();
    block.everyPlaceAWord = false;
    block.copiesInBuffer = 0;
    block.cursorInShape = false;
    uint64_t fieldBytes = 0;
    for (std::size_t slot = 0; slot < texts.fields.size(); ++slot) {
        block.fieldShapes.push_back(texts.fields[slot].Text());
        fieldBytes += static_cast<uint64_t>(layout.line.Uses(LineTemplate::Field::Value, static_cast<uint32_t>(slot))) *
                      block.fieldShapes.back().Length();
    }
    for (std::size_t slot = 0; slot < counts.size(); ++slot) {
        block.countShapes.push_back(counts[slot].Text());
        fieldBytes += static_cast<uint64_t>(layout.line.Uses(LineTemplate::Field::Count, static_cast<uint32_t>(slot))) *
                      block.countShapes.back().Length();
    }
    // A block holds every tail cached, no more entries than the buffer holds bytes
    // (an entry may be empty), and no more bytes; every copy of it ends its entries
    // alike, and its counts keep their shape over its entries.
    const uint64_t bytes = layout.ValueBytes(block.shape.Length(), fieldBytes);
    const bool fits = lines.Tails().Cached() == layout.linesPerValue &&
                      static_cast<uint64_t>(layout.EntriesPerValue()) <= capacity && bytes <= capacity &&
                      layout.ValuesEndAlike() && CopiesWithCountsInShape(counts, layout.EntriesPerValue()) > 0;
    block.use = fits ? ValueBlock::Use::Copies : ValueBlock::Use::Lines;
    if (!fits)
        return block;
    std::vector<std::vector<uint32_t>> valueMarks(1 + texts.fields.size());
    std::vector<std::vector<uint32_t>> countMarks(counts.size());
    BlockText text{block.text, valueMarks, countMarks};
    lines.PutLines(text, texts, firstEntry, false, static_cast<uint64_t>(layout.EntriesPerValue()));
    KUIRETTO_ASSERT(block.text.size() == bytes);
    block.digitOffsets = valueMarks[0];
    if (!layout.line.values.empty() || !layout.line.counts.empty()) {
        PlaceDigits(block, layout.EntriesPerValue(), valueMarks, countMarks);
    } else {
        block.wordStore = WordStoreFor(block.text, block.digitOffsets, block.shape.digitCount);
    }
    return block;
}

}  // namespace series
