#include "ListWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "Invariant.h"
#include "NumberText.h"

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

void PatchDigits(char* block, const std::vector<uint32_t>& offsets, const char* digits, std::size_t size)
{
    const uint32_t* const first = offsets.data();
    const uint32_t* const end = first + offsets.size();
    if (size >= 16)
        PatchWith<Word128>(block, first, end, digits, size);
    else if (size >= 8)
        PatchWith<uint64_t>(block, first, end, digits, size);
    else if (size >= 4)
        PatchWith<uint32_t>(block, first, end, digits, size);
    else if (size > 0)  // the first digit and the last, then any between
        PatchWith<uint8_t>(block, first, end, digits, size);
    if (size == 3) {
        for (const uint32_t offset : offsets)
            block[offset + 1] = digits[1];
    }
}

// The block of one value as text, with the places of its numbers' digits.
struct BlockText {
    std::string& text;
    std::vector<uint32_t>& digitOffsets;

    void Put(std::string_view piece) { text += piece; }
    void Fill(char c, std::size_t count) { text.append(count, c); }
    void Mark()
    {
        KUIRETTO_ASSERT(text.size() <= std::numeric_limits<uint32_t>::max());
        digitOffsets.push_back(static_cast<uint32_t>(text.size()));
    }
};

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
    WordStore store{};
    store.back = back;
    std::memcpy(&store.around, around, kWord);
    // The digits are the word's last bytes in memory.
    store.digits = std::endian::native == std::endian::little ? ~uint64_t{0} << (8 * back) : ~uint64_t{0} >> (8 * back);
    return store;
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
    : setting_(layout.setting), subIndexes_(layout.subIndexes), entryEnd_(layout.entryEnd)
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

void LineTails::AppendTail(std::string& out, int32_t index) const
{
    if (setting_.SubAdd_Enable)
        out += FormatSubAddress(setting_, index, subIndexes_);
    out += setting_.Suffix_Str;
    out += entryEnd_;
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

ListWriter::ListWriter(const ListLayout& layout, SeriesSink sink) : layout_(layout), tails_(layout), sink_(sink) {}

void ListWriter::Begin(uint64_t totalBytes)
{
    sink_.Begin(totalBytes);
    announced_ = totalBytes;
    // A preview of a few lines needs no more than its bytes.
    const std::size_t capacity = static_cast<std::size_t>(std::clamp<uint64_t>(totalBytes, 1, kBufferBytes));
    out_ = std::make_unique<OutputBuffer>(sink_, capacity);
}

void ListWriter::Flush()
{
    out_->Flush();
    // The total reckoned by ListLayout is the size written.
    KUIRETTO_ASSERT(out_->Sent() == announced_);
}

template <class Out>
void ListWriter::PutLines(Out& out, const NumberPieces& number, bool endsList)
{
    const std::string_view digits(number.Digits(), number.digitCount);
    const std::string_view prefix = layout_.setting.Prefix_Str;
    const std::string_view entryEnd = layout_.entryEnd;
    const int32_t lines = layout_.linesPerValue;
    const int32_t repeat = layout_.repeat;
    for (int32_t i = 0; i < lines; ++i) {
        const std::string_view tail = tails_.Get(i, scratch_);
        for (int32_t r = 0; r < repeat; ++r) {
            out.Put(prefix);
            out.Fill(' ', number.spaces);
            if (number.minus)
                out.Put("-");
            out.Fill('0', number.zeros);
            out.Mark();
            out.Put(digits);
            if (endsList && i == lines - 1 && r == repeat - 1) {
                out.Put(tail.substr(0, tail.size() - entryEnd.size()));
                out.Put(layout_.listEnd);
            } else {
                out.Put(tail);
            }
        }
    }
}

void ListWriter::LayOut(const NumberPieces& number)
{
    ValueBlock& block = block_;
    block.shape = number;
    block.text.clear();
    block.digitOffsets.clear();
    block.wordStore.reset();
    block.copiesInBuffer = 0;
    // A block holds every tail cached, no more entries than the buffer holds bytes
    // (an entry may be empty), and no more bytes.
    const uint64_t bytes = layout_.ValueBytes(number.Length());
    const bool fits = tails_.Cached() == layout_.linesPerValue &&
                      static_cast<uint64_t>(layout_.EntriesPerValue()) <= out_->Capacity() && bytes <= out_->Capacity();
    block.use = fits ? ValueBlock::Use::Copies : ValueBlock::Use::Lines;
    if (!fits)
        return;
    BlockText text{block.text, block.digitOffsets};
    PutLines(text, number, false);
    KUIRETTO_ASSERT(block.text.size() == bytes);
    block.wordStore = WordStoreFor(block.text, block.digitOffsets, number.digitCount);
}

void ListWriter::Write(NumberCursor& number, int64_t count)
{
    while (count > 0) {
        KUIRETTO_ASSERT(!block_.cursorInShape || number.Text().SameShape(block_.shape));
        if (!block_.cursorInShape && (block_.use == ValueBlock::Use::None || !number.Text().SameShape(block_.shape)))
            LayOut(number.Text());
        if (block_.use == ValueBlock::Use::Copies) {
            count -= PutBlocks(number, count);
        } else {
            PutLines(*out_, number.Text(), false);
            block_.cursorInShape = number.Step();
            --count;
        }
    }
}

int64_t ListWriter::PutBlocks(NumberCursor& number, int64_t count)
{
    const std::size_t size = block_.text.size();
    if (size > out_->Capacity() - out_->Used())
        out_->Flush();
    const int64_t room =
        size == 0 ? count : std::min<int64_t>(count, static_cast<int64_t>((out_->Capacity() - out_->Used()) / size));
    char* const start = out_->End();
    char* const buffer = out_->Data();
    char* laidOutEnd = buffer + block_.copiesInBuffer;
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
    KUIRETTO_ASSERT(out_->Used() + static_cast<uint64_t>(room) * size <= out_->Capacity());
    char* at = start;
    bool onlyDigits = true;
    int64_t done = 0;
    // Copies of the block from an earlier pass over the buffer lie in place up to
    // laidOutEnd, lined up with `at`: only their digits are written.
    const int64_t inPlace = size != 0 && at < laidOutEnd ? std::min<int64_t>(room, (laidOutEnd - at) / size) : 0;
    KUIRETTO_ASSERT(inPlace == 0 || (at - buffer) % static_cast<std::ptrdiff_t>(size) == 0);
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
    while (done < room && onlyDigits) {
        std::memcpy(at, block_.text.data(), size);
        if (at == laidOutEnd)
            laidOutEnd += size;
        PatchDigits(at, block_.digitOffsets, digits, digitCount);
        at += size;
        ++done;
        onlyDigits = number.Step();
    }
    block_.copiesInBuffer = static_cast<std::size_t>(laidOutEnd - buffer);
    block_.cursorInShape = onlyDigits;
    out_->Advance(static_cast<std::size_t>(at - start));
    return done;
}

void ListWriter::WriteLast(const NumberPieces& number)
{
    PutLines(*out_, number, true);
}
