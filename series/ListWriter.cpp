#include "ListWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "Invariant.h"
#include "NumberText.h"
#include "SaturatingMath.h"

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

// The block of one value as text, with the places of the digits of its numbers and fields.
struct BlockText {
    std::string& text;
    std::vector<std::vector<uint32_t>>& valueMarks;  // the number's, then each value field's
    std::vector<std::vector<uint32_t>>& countMarks;  // each count's, entry after entry

    void Put(std::string_view piece) { text += piece; }
    void Fill(char c, std::size_t count) { text.append(count, c); }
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

// Writes the pieces of a number's text, marking where its digits go as `field`.
template <class Out>
void PutNumber(Out& out, const NumberPieces& number, LineTemplate::Field field, uint32_t slot = 0)
{
    out.Fill(' ', number.spaces);
    if (number.minus)
        out.Put("-");
    out.Fill('0', number.zeros);
    out.Mark(field, slot);
    out.Put(std::string_view(number.Digits(), number.digitCount));
}

// The places of `digitCount` digits in a word, at most a word of them: its last bytes in memory.
uint64_t DigitsMask(std::size_t digitCount)
{
    const std::size_t back = WordStore::kWord - digitCount;
    return std::endian::native == std::endian::little ? ~uint64_t{0} << (8 * back) : ~uint64_t{0} >> (8 * back);
}

// The word store with `back` bytes before the digits, those bytes being `around`.
WordStore WordStoreOf(std::size_t back, const char (&around)[WordStore::kWord])
{
    WordStore store{};
    store.back = back;
    std::memcpy(&store.around, around, WordStore::kWord);
    store.digits = DigitsMask(WordStore::kWord - back);
    return store;
}

// Whether each line's digits, `digitCount` of them, can be written by one word store
// that ends with them: the word covers `back` bytes before them. For line 0 these are
// the last bytes of the block before, a copy of this one, or the buffer's headroom.
// None of them may be digits, and they must be alike on every line.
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

// Whether the digits at `start`, `digitCount` of them, in a block whose digits are
// `digit`, can take one word store in a copy laid down in an earlier pass: the bytes the
// word covers before them must be alike in every copy (and so no digits of the copy
// before, nor the buffer's headroom), or digits written after these when
// `othersWrittenAfter`.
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

DigitPlace PlaceOf(uint32_t start, std::size_t source, const std::optional<WordStore>& word)
{
    return {start, static_cast<uint32_t>(source), word.has_value(), word.value_or(WordStore{})};
}

// Writes the digits of `source` at `place` in the copy of the block at `at`.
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

// For the checks: the `back` bytes at `to` are those the word store puts there.
bool AroundInPlace(const char* to, const WordStore& store)
{
    char around[WordStore::kWord];
    std::memcpy(around, &store.around, sizeof around);
    return std::memcmp(to, around, store.back) == 0;
}

}  // namespace

LineTails::LineTails(const ListLayout& layout)
    : setting_(layout.setting), subIndexes_(layout.subIndexes), subStart_(layout.subStart)
{
    constexpr std::size_t kCacheBytes = 4 << 20;
    offsets_.push_back(0);
    for (int32_t i = 0; i < layout.linesPerValue && text_.size() < kCacheBytes; ++i) {
        AppendTail(text_, i);
        offsets_.push_back(text_.size());
    }
}

std::string_view LineTails::Get(int32_t index, std::string& scratch) const
{
    if (index < Cached())
        return std::string_view(text_).substr(offsets_[index], offsets_[index + 1] - offsets_[index]);
    scratch.clear();
    AppendTail(scratch, index);
    return scratch;
}

std::string_view LineTails::SubIndexIn(std::string_view tail) const
{
    if (!setting_.SubAdd_Enable)
        return {};
    const std::size_t delimiter = setting_.SubAdd_Delimiter.size();
    return tail.substr(delimiter, tail.size() - delimiter - setting_.Suffix_Str.size());
}

void LineTails::AppendTail(std::string& out, int32_t index) const
{
    if (setting_.SubAdd_Enable)
        out += FormatSubAddress(setting_, subStart_ + index, subIndexes_);
    out += setting_.Suffix_Str;
}

ValueTexts::ValueTexts(const ListLayout& layout) : number(layout.numbers, layout.setting.Increment)
{
    for (const NumberStyle& style : layout.line.values)
        fields.emplace_back(style, layout.setting.Increment);
}

void ValueTexts::Set(int32_t value)
{
    number.Set(value);
    for (NumberCursor& field : fields)
        field.Set(value);
}

OutputBuffer::OutputBuffer(SeriesSink sink, std::size_t capacity)
    : sink_(sink), storage_(new char[kHeadroom + capacity]), data_(storage_.get() + kHeadroom), capacity_(capacity)
{}

void OutputBuffer::Put(std::string_view piece)
{
    if (piece.size() > capacity_ - used_) {
        Flush();
        if (piece.size() >= capacity_) {
            sink_.Append(piece.data(), piece.size());
            sent_ += piece.size();
            return;
        }
    }
    std::memcpy(End(), piece.data(), piece.size());
    used_ += piece.size();
}

void OutputBuffer::Fill(char c, std::size_t count)
{
    while (count > 0) {
        if (used_ == capacity_)
            Flush();
        const std::size_t part = std::min(count, capacity_ - used_);
        std::memset(End(), c, part);
        used_ += part;
        count -= part;
    }
}

void OutputBuffer::Flush()
{
    if (used_ != 0)
        sink_.Append(data_, used_);
    sent_ += used_;
    used_ = 0;
}

ListWriter::ListWriter(const ListLayout& layout, SeriesSink sink)
    : layout_(layout),
      tails_(layout),
      sink_(sink),
      hasFields_(!layout.line.values.empty() || !layout.line.counts.empty())
{
    for (const LineTemplate::CountField& count : layout.line.counts)
        counts_.emplace_back(count.style);
    SetCounts();
}

void ListWriter::Begin(uint64_t totalBytes)
{
    sink_.Begin(totalBytes);
    announced_ = totalBytes;
    // A preview of a few lines needs no more than its bytes.
    const std::size_t capacity = static_cast<std::size_t>(std::clamp<uint64_t>(totalBytes, 1, kBufferBytes));
    out_ = std::make_unique<OutputBuffer>(sink_, capacity);
}

void ListWriter::WriteHeader()
{
    if (!layout_.hasHeader)
        return;
    out_->Put(layout_.header);
    out_->Put(layout_.listEnd);
}

void ListWriter::Flush()
{
    out_->Flush();
    // The total reckoned by ListLayout is the size written.
    KUIRETTO_ASSERT(out_->Sent() == announced_);
}

template <class Out>
void ListWriter::PutLines(Out& out, const ValueTexts& texts, uint64_t firstEntry, bool endsList)
{
    const int32_t lines = layout_.linesPerValue;
    const int32_t repeat = layout_.repeat;
    uint64_t entry = firstEntry;
    for (int32_t i = 0; i < lines; ++i) {
        const std::string_view tail = tails_.Get(i, scratch_);
        for (int32_t r = 0; r < repeat; ++r, ++entry) {
            for (const LineTemplate::Piece& piece : layout_.line.pieces)
                PutPiece(out, piece, texts, tail, entry);
            const bool last = endsList && i == lines - 1 && r == repeat - 1;
            out.Put(last ? layout_.listEnd : layout_.EndOf(entry));
        }
    }
}

template <class Out>
void ListWriter::PutPiece(Out& out, const LineTemplate::Piece& piece, const ValueTexts& texts,
                          std::string_view tail, uint64_t entry)
{
    using Field = LineTemplate::Field;
    switch (piece.field) {
    case Field::Text:
        out.Put(piece.text);
        return;
    case Field::Entry:
        out.Put(layout_.setting.Prefix_Str);
        PutNumber(out, texts.number.Text(), Field::Number);
        out.Put(tail);
        return;
    case Field::Number:
        PutNumber(out, texts.number.Text(), Field::Number);
        return;
    case Field::Sub:
        out.Put(tails_.SubIndexIn(tail));
        return;
    case Field::Value:
        PutNumber(out, texts.fields[piece.slot].Text(), Field::Value, piece.slot);
        return;
    case Field::Count: {
        const LineTemplate::CountField& count = layout_.line.counts[piece.slot];
        PutNumber(out, CountPiecesOf(count.style, entry + count.first), Field::Count, piece.slot);
        return;
    }
    }
}

bool ListWriter::InShape(const ValueTexts& texts) const
{
    if (!texts.number.Text().SameShape(block_.shape))
        return false;
    for (std::size_t slot = 0; slot < texts.fields.size(); ++slot) {
        if (!texts.fields[slot].Text().SameShape(block_.fieldShapes[slot]))
            return false;
    }
    for (std::size_t slot = 0; slot < counts_.size(); ++slot) {
        if (!counts_[slot].Text().SameShape(block_.countShapes[slot]))
            return false;
    }
    return true;
}

int64_t ListWriter::CopiesWithCountsInShape() const
{
    const auto entries = static_cast<uint64_t>(layout_.EntriesPerValue());
    uint64_t copies = std::numeric_limits<int64_t>::max();
    // A copy from entry k needs the steps to k + entries - 1 in shape.
    for (const CountCursor& count : counts_) {
        const uint64_t steps = count.StepsInShape();
        copies = std::min(copies, steps / entries + (steps % entries == entries - 1 ? 1 : 0));
    }
    return static_cast<int64_t>(copies);
}

void ListWriter::SetCounts()
{
    for (std::size_t slot = 0; slot < counts_.size(); ++slot)
        counts_[slot].Set(entry_ + layout_.line.counts[slot].first);
}

void ListWriter::LayOut(const ValueTexts& texts)
{
    ValueBlock& block = block_;
    block.shape = texts.number.Text();
    block.text.clear();
    block.digitOffsets.clear();
    block.wordStore.reset();
    block.copiesInBuffer = 0;
    block.fieldShapes.clear();
    block.countShapes.clear();
    uint64_t fieldBytes = 0;
    for (std::size_t slot = 0; slot < texts.fields.size(); ++slot) {
        block.fieldShapes.push_back(texts.fields[slot].Text());
        fieldBytes += static_cast<uint64_t>(layout_.line.Uses(LineTemplate::Field::Value, static_cast<uint32_t>(slot))) *
                      block.fieldShapes.back().Length();
    }
    for (std::size_t slot = 0; slot < counts_.size(); ++slot) {
        block.countShapes.push_back(counts_[slot].Text());
        fieldBytes += static_cast<uint64_t>(layout_.line.Uses(LineTemplate::Field::Count, static_cast<uint32_t>(slot))) *
                      block.countShapes.back().Length();
    }
    // A block holds every tail cached, no more entries than the buffer holds bytes
    // (an entry may be empty), and no more bytes; every copy of it ends its entries
    // alike, and its counts keep their shape over its entries.
    const uint64_t bytes = layout_.ValueBytes(block.shape.Length(), fieldBytes);
    const bool fits = tails_.Cached() == layout_.linesPerValue &&
                      static_cast<uint64_t>(layout_.EntriesPerValue()) <= out_->Capacity() &&
                      bytes <= out_->Capacity() && layout_.ValuesEndAlike() && CopiesWithCountsInShape() > 0;
    block.use = fits ? ValueBlock::Use::Copies : ValueBlock::Use::Lines;
    if (!fits)
        return;
    std::vector<std::vector<uint32_t>> valueMarks(1 + texts.fields.size());
    std::vector<std::vector<uint32_t>> countMarks(counts_.size());
    BlockText text{block.text, valueMarks, countMarks};
    PutLines(text, texts, entry_, false);
    KUIRETTO_ASSERT(block.text.size() == bytes);
    block.digitOffsets = valueMarks[0];
    if (hasFields_) {
        PlaceDigits(valueMarks, countMarks);
    } else {
        block.wordStore = WordStoreFor(block.text, block.digitOffsets, block.shape.digitCount);
    }
}

void ListWriter::PlaceDigits(const std::vector<std::vector<uint32_t>>& valueMarks,
                             const std::vector<std::vector<uint32_t>>& countMarks)
{
    ValueBlock& block = block_;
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
            block.valuePlaces.push_back(
                PlaceOf(start, source, PlaceWordStore(block.text, digit, start, digitCounts[source], true)));
    }
    std::sort(block.valuePlaces.begin(), block.valuePlaces.end(),
              [](const DigitPlace& a, const DigitPlace& b) { return a.start > b.start; });
    block.countPlaces.clear();
    const int64_t entries = layout_.EntriesPerValue();
    const auto word = [](const DigitPlace& place) { return place.word; };
    for (int64_t entry = 0; entry < entries; ++entry) {
        for (std::size_t slot = 0; slot < countMarks.size(); ++slot) {
            const std::size_t uses = countMarks[slot].size() / static_cast<std::size_t>(entries);
            const std::size_t source = firstCount + slot;
            for (std::size_t use = 0; use < uses; ++use) {
                const uint32_t start = countMarks[slot][static_cast<std::size_t>(entry) * uses + use];
                block.countPlaces.push_back(
                    PlaceOf(start, source, PlaceWordStore(block.text, digit, start, digitCounts[source], false)));
            }
        }
    }
    block.everyPlaceAWord = (countMarks.empty() || entries == 1) &&
                            std::all_of(block.valuePlaces.begin(), block.valuePlaces.end(), word) &&
                            std::all_of(block.countPlaces.begin(), block.countPlaces.end(), word);
}

void ListWriter::Write(ValueTexts& texts, int64_t count)
{
    while (count > 0) {
        KUIRETTO_ASSERT(!block_.cursorInShape || InShape(texts));
        if (!block_.cursorInShape && (block_.use == ValueBlock::Use::None || !InShape(texts)))
            LayOut(texts);
        int64_t done = 0;
        if (block_.use == ValueBlock::Use::Copies)
            done = hasFields_ ? PutFieldBlocks(texts, count) : PutBlocks(texts, count);
        if (done == 0) {
            PutValueLines(texts);
            done = 1;
        }
        count -= done;
    }
}

void ListWriter::PutValueLines(ValueTexts& texts)
{
    PutLines(*out_, texts, entry_, false);
    entry_ += static_cast<uint64_t>(layout_.EntriesPerValue());
    block_.cursorInShape = texts.Step() && counts_.empty();
    SetCounts();
}

ListWriter::CopyRun ListWriter::BeginCopies(int64_t count)
{
    const std::size_t size = block_.text.size();
    if (size > out_->Capacity() - out_->Used())
        out_->Flush();
    CopyRun run{};
    run.room =
        size == 0 ? count : std::min<int64_t>(count, static_cast<int64_t>((out_->Capacity() - out_->Used()) / size));
    run.start = out_->End();
    run.buffer = out_->Data();
    run.laidOutEnd = run.buffer + block_.copiesInBuffer;
    // Copies of the block from an earlier pass over the buffer lie in place up to
    // laidOutEnd, lined up with the start: only their digits are written.
    run.inPlace = size != 0 && run.start < run.laidOutEnd
                      ? std::min<int64_t>(run.room, (run.laidOutEnd - run.start) / static_cast<int64_t>(size))
                      : 0;
    KUIRETTO_ASSERT(out_->Used() + static_cast<uint64_t>(run.room) * size <= out_->Capacity());
    KUIRETTO_ASSERT(run.inPlace == 0 || (run.start - run.buffer) % static_cast<std::ptrdiff_t>(size) == 0);
    return run;
}

void ListWriter::EndCopies(const CopyRun& run, char* at, char* laidOutEnd, int64_t done, bool onlyDigits)
{
    block_.copiesInBuffer = static_cast<std::size_t>(laidOutEnd - run.buffer);
    block_.cursorInShape = onlyDigits;
    out_->Advance(static_cast<std::size_t>(at - run.start));
    entry_ += static_cast<uint64_t>(done) * static_cast<uint64_t>(layout_.EntriesPerValue());
}

int64_t ListWriter::PutBlocks(ValueTexts& texts, int64_t count)
{
    NumberCursor& number = texts.number;
    const CopyRun run = BeginCopies(count);
    const std::size_t size = block_.text.size();
    char* const buffer = run.buffer;
    char* laidOutEnd = run.laidOutEnd;
    // The digits stay where they are while only they change: at the end of the cursor's
    // text, whose buffer holds a whole word before their end.
    const NumberPieces& text = number.Text();
    const char* const digits = text.Digits();
    const std::size_t digitCount = text.digitCount;
    // Held in locals: the stores of characters could otherwise change any member.
    const uint32_t* const firstOffset = block_.digitOffsets.data();
    const uint32_t* const endOffset = firstOffset + block_.digitOffsets.size();
    const std::optional<WordStore> wordStore = block_.wordStore;
    if (wordStore) {
        KUIRETTO_ASSERT(digits + digitCount == text.buffer + NumberPieces::kMaxDigits);
        KUIRETTO_ASSERT(digitCount + wordStore->back == WordStore::kWord);
        // The first line's word may begin before the buffer, in its headroom.
        KUIRETTO_ASSERT(wordStore->back <= OutputBuffer::kHeadroom);
    }
    char* at = run.start;
    bool onlyDigits = true;
    int64_t done = 0;
    const int64_t inPlace = run.inPlace;
    if (wordStore) {
        // The copy before each one is in place too, or the buffer's headroom.
        const WordStore store = *wordStore;
        const char* const digitsEnd = digits + digitCount;
        while (done < inPlace && onlyDigits) {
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
    } else {
        while (done < inPlace && onlyDigits) {
            PatchDigits(at, block_.digitOffsets, digits, digitCount);
            at += size;
            ++done;
            onlyDigits = number.Step();
        }
    }
    // Past them, each copy is laid down whole, and extends the copies in place when it
    // follows them.
    const int64_t room = run.room;
    while (done < room && onlyDigits) {
        std::memcpy(at, block_.text.data(), size);
        if (at == laidOutEnd)
            laidOutEnd += size;
        PatchDigits(at, block_.digitOffsets, digits, digitCount);
        at += size;
        ++done;
        onlyDigits = number.Step();
    }
    EndCopies(run, at, laidOutEnd, done, onlyDigits);
    return done;
}

int64_t ListWriter::PutFieldBlocks(ValueTexts& texts, int64_t count)
{
    const int64_t copies = std::min(count, CopiesWithCountsInShape());
    if (copies == 0)
        return 0;
    const CopyRun run = BeginCopies(copies);
    sources_.clear();
    const auto addSource = [this](const NumberPieces& text) {
        sources_.push_back({text.buffer + NumberPieces::kMaxDigits, text.digitCount});
    };
    addSource(texts.number.Text());
    for (const NumberCursor& field : texts.fields)
        addSource(field.Text());
    for (const CountCursor& count : counts_)
        addSource(count.Text());
    char* at = run.start;
    char* laidOutEnd = run.laidOutEnd;
    bool onlyDigits = true;
    int64_t done = 0;
    if (CanPutWords(texts))
        PutWordCopies(texts, at, done, run.inPlace, onlyDigits);
    else
        PutFieldCopies<true>(texts, at, laidOutEnd, done, run.inPlace, onlyDigits);
    PutFieldCopies<false>(texts, at, laidOutEnd, done, run.room, onlyDigits);
    EndCopies(run, at, laidOutEnd, done, onlyDigits);
    return done;
}

template <bool kInPlace>
void ListWriter::PutFieldCopies(ValueTexts& texts, char*& at, char*& laidOutEnd, int64_t& done, int64_t until,
                                bool& onlyDigits)
{
    // Held in locals: the stores of characters could otherwise change any member.
    const std::size_t size = block_.text.size();
    const char* const block = block_.text.data();
    const DigitSource* const sources = sources_.data();
    const DigitPlace* const firstValue = block_.valuePlaces.data();
    const DigitPlace* const endValue = firstValue + block_.valuePlaces.size();
    const int64_t entries = counts_.empty() ? 0 : layout_.EntriesPerValue();
    const std::size_t perEntry = counts_.empty() ? 0 : block_.countPlaces.size() / static_cast<std::size_t>(entries);
    const DigitPlace* const firstCount = block_.countPlaces.data();
    CountCursor* const countsBegin = counts_.data();
    CountCursor* const countsEnd = countsBegin + counts_.size();
    NumberCursor& number = texts.number;
    NumberCursor* const fieldsBegin = texts.fields.data();
    NumberCursor* const fieldsEnd = fieldsBegin + texts.fields.size();
    char* to = at;
    char* laidOut = laidOutEnd;
    int64_t copies = done;
    bool kept = onlyDigits;
    while (copies < until && kept) {
        if (!kInPlace) {
            std::memcpy(to, block, size);
            if (to == laidOut)
                laidOut += size;
        }
        for (const DigitPlace* place = firstValue; place != endValue; ++place)
            PutDigits<kInPlace>(to, *place, sources[place->source]);
        const DigitPlace* place = firstCount;
        for (int64_t entry = 0; entry < entries; ++entry) {
            for (const DigitPlace* const end = place + perEntry; place != end; ++place)
                PutDigits<kInPlace>(to, *place, sources[place->source]);
            for (CountCursor* count = countsBegin; count != countsEnd; ++count)
                kept = count->Step() && kept;
        }
        to += size;
        ++copies;
        kept = number.Step() && kept;
        for (NumberCursor* field = fieldsBegin; field != fieldsEnd; ++field)
            kept = field->Step() && kept;
    }
    at = to;
    laidOutEnd = laidOut;
    done = copies;
    onlyDigits = kept;
}

namespace {

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// The digits of a source that counts up by one a copy (the number, a value field or a
// count), all of them held in the last bytes of a word, the others 0: the copies take
// them from here, and the cursor catches up once they are written.
struct CountingDigits {
    uint64_t digits;
    uint64_t raises;  // steps before the last digit carries
    char top;         // the last digit or letter, after which a carry runs
    char bottom;      // what the carry leaves behind it
    char afterNine;   // what follows 9: the next hexadecimal digit, or nothing

    CountingDigits(const NumberStyle& style, const char* digitsEnd, uint64_t mask)
    {
        const char* const characters =
            style.base == kLetterBase ? LetterCharacters(style) : DigitCharacters(style);
        top = characters[style.base - 1];
        bottom = characters[0];
        afterNine = style.base == 16 ? characters[10] : 0;
        std::memcpy(&digits, digitsEnd - sizeof digits, sizeof digits);
        digits &= mask;
        MeasureRaises();
    }

    static constexpr int ShiftOf(int fromLast) { return kLittleEndian ? 56 - 8 * fromLast : 8 * fromLast; }
    char At(int fromLast) const { return static_cast<char>(digits >> ShiftOf(fromLast)); }

    // Hexadecimal letters do not follow 9 in the character set, so 9 ends a run too.
    void MeasureRaises()
    {
        const char last = At(0);
        raises = static_cast<uint64_t>((last <= '9' && top > '9' ? '9' : top) - last);
    }
    // `steps` steps, all but the last within `raises`: the last digit raised, then
    // carried as far as it must. The caller keeps the steps within the digits' shape, so
    // no carry runs past the first digit.
    void Step(uint64_t steps)
    {
        if (raises >= steps) {
            raises -= steps;
            digits += steps << ShiftOf(0);
            return;
        }
        digits += raises << ShiftOf(0);
        for (int k = 0;; ++k) {
            const char c = At(k);
            if (c != top) {
                const char next = c == '9' && afterNine != 0 ? afterNine : static_cast<char>(c + 1);
                digits += static_cast<uint64_t>(static_cast<unsigned char>(next - c)) << ShiftOf(k);
                break;
            }
            digits -= static_cast<uint64_t>(static_cast<unsigned char>(top - bottom)) << ShiftOf(k);
        }
        MeasureRaises();
    }
};

// A place's word in a copy: the digits of its source with the bytes before them.
struct PlaceWord {
    uint32_t at;  // where the word goes in the copy
    uint32_t source;
    uint64_t around;
};

constexpr uint64_t kRaiseLast = uint64_t{1} << CountingDigits::ShiftOf(0);

// Writes `copies` copies of the places' words from `to`, a copy every `size` bytes, the
// last digit of every word raised by one after each copy; returns the end. The words are
// held in registers where there are few of them.
template <std::size_t kWords>
char* PutRaisedWords(char* to, const PlaceWord* places, const CountingDigits* sources, std::size_t size,
                     uint64_t copies)
{
    uint32_t at[kWords];
    uint64_t words[kWords];
#pragma GCC unroll 8
    for (std::size_t i = 0; i < kWords; ++i) {
        at[i] = places[i].at;
        words[i] = sources[places[i].source].digits | places[i].around;
    }
    for (uint64_t copy = 0; copy < copies; ++copy) {
#pragma GCC unroll 8
        for (std::size_t i = 0; i < kWords; ++i) {
            const uint64_t word = words[i];
            std::memcpy(to + at[i], &word, sizeof word);
            words[i] = word + kRaiseLast;
        }
        to += size;
    }
    return to;
}

char* PutRaisedWords(char* to, const std::vector<PlaceWord>& places, const CountingDigits* sources,
                     std::size_t size, uint64_t copies)
{
    switch (places.size()) {
    case 1:
        return PutRaisedWords<1>(to, places.data(), sources, size, copies);
    case 2:
        return PutRaisedWords<2>(to, places.data(), sources, size, copies);
    case 3:
        return PutRaisedWords<3>(to, places.data(), sources, size, copies);
    case 4:
        return PutRaisedWords<4>(to, places.data(), sources, size, copies);
    default:
        for (uint64_t copy = 0; copy < copies; ++copy) {
            for (const PlaceWord& place : places) {
                const uint64_t word = (sources[place.source].digits | place.around) + copy * kRaiseLast;
                std::memcpy(to + place.at, &word, sizeof word);
            }
            to += size;
        }
        return to;
    }
}

}  // namespace

bool ListWriter::CanPutWords(const ValueTexts& texts) const
{
    if (!block_.everyPlaceAWord)
        return false;
    // Counts step by one a copy; the number and the value fields must count up too.
    return std::all_of(block_.valuePlaces.begin(), block_.valuePlaces.end(), [&](const DigitPlace& place) {
        return (place.source == 0 ? texts.number : texts.fields[place.source - 1]).CountsUp();
    });
}

void ListWriter::PutWordCopies(ValueTexts& texts, char*& at, int64_t& done, int64_t until, bool& onlyDigits)
{
    // The sources: the number, the value fields, the counts.
    std::vector<NumberCursor*> numbers{&texts.number};
    for (NumberCursor& field : texts.fields)
        numbers.push_back(&field);
    const auto textOf = [&](std::size_t source) -> const NumberPieces& {
        return source < numbers.size() ? numbers[source]->Text() : counts_[source - numbers.size()].Text();
    };
    const auto styleOf = [&](std::size_t source) -> const NumberStyle& {
        return source < numbers.size() ? numbers[source]->Style() : counts_[source - numbers.size()].Style();
    };

    // The copies stop before a source changes its shape.
    uint64_t last = kSaturated;
    const auto shapeLimit = [&](uint64_t steps) {
        if (steps < kSaturated - static_cast<uint64_t>(done))
            last = std::min(last, static_cast<uint64_t>(done) + steps + 1);
    };
    for (const NumberCursor* number : numbers)
        shapeLimit(number->StepsInShape());
    for (const CountCursor& count : counts_)
        shapeLimit(count.StepsInShape());
    const uint64_t inShape = last;
    last = std::min(last, static_cast<uint64_t>(until));

    // The digits of the sources that have places; the others only catch up at the end.
    std::vector<CountingDigits> digits;
    std::vector<std::size_t> digitsOf(numbers.size() + counts_.size(), SIZE_MAX);
    std::vector<PlaceWord> words;
    for (const std::vector<DigitPlace>* places : {&block_.valuePlaces, &block_.countPlaces}) {
        for (const DigitPlace& place : *places) {
            std::size_t& index = digitsOf[place.source];
            if (index == SIZE_MAX) {
                index = digits.size();
                const NumberPieces& text = textOf(place.source);
                digits.emplace_back(styleOf(place.source), text.buffer + NumberPieces::kMaxDigits,
                                    DigitsMask(text.digitCount));
            }
            words.push_back({static_cast<uint32_t>(place.start - place.store.back), static_cast<uint32_t>(index),
                             place.store.around});
        }
    }

    const std::size_t size = block_.text.size();
    char* to = at;
    const auto first = static_cast<uint64_t>(done);
    uint64_t copies = first;
    CountingDigits* const firstDigits = digits.data();
    CountingDigits* const endDigits = firstDigits + digits.size();
    while (copies < last) {
        // The copies in which every last digit is only raised, and the one after them,
        // after which some carry.
        uint64_t raised = last - copies - 1;
        for (const CountingDigits* source = firstDigits; source != endDigits; ++source)
            raised = std::min(raised, source->raises);
        to = PutRaisedWords(to, words, firstDigits, size, raised + 1);
        copies += raised + 1;
        if (copies == last)
            break;
        for (CountingDigits* source = firstDigits; source != endDigits; ++source)
            source->Step(raised + 1);
    }
    // The cursors take the steps their digits took.
    const uint64_t steps = copies - first;
    for (NumberCursor* number : numbers)
        number->Skip(steps);
    for (CountCursor& count : counts_)
        count.Set(count.Count() + steps);
    at = to;
    done = static_cast<int64_t>(copies);
    onlyDigits = copies < inShape;
}

void ListWriter::WriteLast(const ValueTexts& texts)
{
    PutLines(*out_, texts, entry_, true);
    entry_ += static_cast<uint64_t>(layout_.EntriesPerValue());
}
