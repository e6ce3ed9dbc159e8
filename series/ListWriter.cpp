#include "ListWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "NumberText.h"
#include "SaturatingMath.h"

namespace {

// Digits written for the sub-indexes 0 to count - 1 in `base`.
uint64_t SubIndexDigits(int32_t count, bool padded, uint32_t base)
{
    const uint64_t n = static_cast<uint64_t>(count);
    if (padded)  // every index is as wide as the largest one, and at least one digit
        return n * static_cast<uint64_t>(std::max(SubAddressWidth(count, base), 1));
    uint64_t total = 0;
    // Indexes from `low` to `high` have `digits` digits.
    for (uint64_t digits = 1, low = 0, high = base - 1; low < n; ++digits, low = high + 1, high = high * base + base - 1)
        total += (std::min(high, n - 1) - low + 1) * digits;
    return total;
}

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
    void Mark() { digitOffsets.push_back(static_cast<uint32_t>(text.size())); }
};

}  // namespace

LineTails::LineTails(const SERIES_SETTING& s, const NumberStyle& subIndex, std::string_view entryEnd)
    : setting_(s), subIndex_(subIndex), entryEnd_(entryEnd)
{
    constexpr std::size_t kCacheBytes = 4 << 20;
    const int32_t lines = LinesPerValue(s);
    offsets_.push_back(0);
    for (int32_t i = 0; i < lines && text_.size() < kCacheBytes; ++i) {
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

uint64_t LineTails::BytesPerValue() const
{
    const uint64_t fixed = setting_.Suffix_Str.size() + entryEnd_.size();
    if (!setting_.SubAdd_Enable)
        return fixed;
    const int32_t lines = setting_.SubAdd_Count;
    if (lines <= 0)
        return 0;
    const uint64_t perLine = fixed + setting_.SubAdd_Delimiter.size();
    return AddSat(MulSat(perLine, static_cast<uint64_t>(lines)),
                  SubIndexDigits(lines, setting_.SubAdd_Padding, subIndex_.base));
}

void LineTails::AppendTail(std::string& out, int32_t index) const
{
    if (setting_.SubAdd_Enable)
        out += FormatSubAddress(setting_, index, subIndex_);
    out += setting_.Suffix_Str;
    out += entryEnd_;
}

OutputBuffer::OutputBuffer(SeriesSink sink, std::size_t capacity)
    : sink_(sink), storage_(new char[kHeadroom + capacity]), data_(storage_.get() + kHeadroom), capacity_(capacity)
{
}

void OutputBuffer::Put(std::string_view piece)
{
    if (piece.size() > capacity_ - used_) {
        Flush();
        if (piece.size() >= capacity_) {
            sink_.Append(piece.data(), piece.size());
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
    used_ = 0;
}

ListWriter::ListWriter(const SERIES_SETTING& s, const SeriesFormat& format, SeriesSink sink)
    : setting_(s),
      entryEnd_(format.join ? *format.join : format.lineEnd),
      listEnd_(format.lineEnd),
      tails_(s, SubIndexStyleOf(s, format.subIndexBase, format.lowercase), entryEnd_),
      lines_(LinesPerValue(s)),
      repeat_(format.repeat),
      sink_(sink)
{
}

void ListWriter::Begin(uint64_t totalBytes)
{
    sink_.Begin(totalBytes);
    // A preview of a few lines needs no more than its bytes.
    const std::size_t capacity = static_cast<std::size_t>(std::clamp<uint64_t>(totalBytes, 1, kBufferBytes));
    out_ = std::make_unique<OutputBuffer>(sink_, capacity);
}

template <class Out>
void ListWriter::PutLines(Out& out, const NumberPieces& number, bool endsList)
{
    const std::string_view digits(number.Digits(), number.digitCount);
    for (int32_t i = 0; i < lines_; ++i) {
        const std::string_view tail = tails_.Get(i, scratch_);
        for (int32_t r = 0; r < repeat_; ++r) {
            out.Put(setting_.Prefix_Str);
            out.Fill(' ', number.spaces);
            if (number.minus)
                out.Put("-");
            out.Fill('0', number.zeros);
            out.Mark();
            out.Put(digits);
            if (endsList && i == lines_ - 1 && r == repeat_ - 1) {
                out.Put(tail.substr(0, tail.size() - entryEnd_.size()));
                out.Put(listEnd_);
            } else {
                out.Put(tail);
            }
        }
    }
}

void ListWriter::LayOut(const NumberPieces& number)
{
    laidOut_ = true;
    shape_ = number;
    blocksInBuffer_ = 0;
    const uint64_t entries = static_cast<uint64_t>(lines_) * static_cast<uint64_t>(repeat_);
    blocks_ = tails_.Cached() == lines_ && entries <= out_->Capacity();
    if (!blocks_)
        return;
    const uint64_t bytes = entries * (setting_.Prefix_Str.size() + number.Length()) +
                           uint64_t{tails_.CachedBytes()} * static_cast<uint64_t>(repeat_);
    blocks_ = bytes <= out_->Capacity();
    if (!blocks_)
        return;
    block_.clear();
    digitOffsets_.clear();
    BlockText text{block_, digitOffsets_};
    PutLines(text, number, false);
    PrepareWordStores(number.digitCount);
}

void ListWriter::PrepareWordStores(std::size_t digitCount)
{
    // A word that ends with the digits of line i covers `back` bytes before them; for
    // line 0 these are the last bytes of the block before, a copy of this one, or the
    // buffer's headroom. None of them may be digits, and they must be alike on every line.
    constexpr std::size_t kWord = sizeof(uint64_t);
    wordStores_ = false;
    if (digitCount == 0 || digitCount > kWord || digitOffsets_.empty())
        return;
    const std::size_t back = kWord - digitCount;
    const auto size = static_cast<int64_t>(block_.size());
    char around[kWord] = {};
    for (std::size_t i = 0; i < digitOffsets_.size(); ++i) {
        const int64_t offset = digitOffsets_[i];
        const int64_t previousEnd = static_cast<int64_t>((i == 0 ? digitOffsets_.back() : digitOffsets_[i - 1]) + digitCount) -
                                    (i == 0 ? size : 0);
        if (offset - previousEnd < static_cast<int64_t>(back))
            return;
        for (std::size_t j = 0; j < back; ++j) {
            const int64_t at = offset - static_cast<int64_t>(back - j);
            const char c = block_[static_cast<std::size_t>(at < 0 ? at + size : at)];
            if (i == 0)
                around[j] = c;
            else if (around[j] != c)
                return;
        }
    }
    wordStores_ = true;
    wordBack_ = back;
    std::memcpy(&wordAround_, around, kWord);
    // The digits are the word's last bytes in memory.
    wordDigits_ = std::endian::native == std::endian::little ? ~uint64_t{0} << (8 * back)
                                                               : ~uint64_t{0} >> (8 * back);
}

void ListWriter::Write(NumberCursor& number, int64_t count)
{
    while (count > 0) {
        if (!onlyDigits_ && (!laidOut_ || !number.Text().SameShape(shape_)))
            LayOut(number.Text());
        if (blocks_) {
            count -= PutBlocks(number, count);
        } else {
            PutLines(*out_, number.Text(), false);
            onlyDigits_ = number.Step();
            --count;
        }
    }
}

int64_t ListWriter::PutBlocks(NumberCursor& number, int64_t count)
{
    const std::size_t size = block_.size();
    if (size > out_->Capacity() - out_->Used())
        out_->Flush();
    const int64_t room =
        size == 0 ? count : std::min<int64_t>(count, static_cast<int64_t>((out_->Capacity() - out_->Used()) / size));
    char* const start = out_->End();
    char* const buffer = start - out_->Used();
    char* laidOutEnd = buffer + blocksInBuffer_;
    // The digits stay where they are while only they change; they end the cursor's text.
    const char* const digits = number.Text().Digits();
    const std::size_t digitCount = number.Text().digitCount;
    const char* const lastWord = digits + digitCount - sizeof(uint64_t);
    // Held in locals: the stores of characters could otherwise change any member.
    const uint32_t* const firstOffset = digitOffsets_.data();
    const uint32_t* const endOffset = firstOffset + digitOffsets_.size();
    const bool wordStores = wordStores_;
    const std::size_t wordBack = wordBack_;
    const uint64_t wordAround = wordAround_;
    const uint64_t wordDigits = wordDigits_;
    char* at = start;
    bool onlyDigits = true;
    int64_t done = 0;
    while (done < room && onlyDigits) {
        if (at + size > laidOutEnd) {
            std::memcpy(at, block_.data(), size);
            if (at == laidOutEnd)
                laidOutEnd += size;
            PatchDigits(at, digitOffsets_, digits, digitCount);
        } else if (wordStores) {
            // A copy of the block is in place, and so is the one before it.
            uint64_t word;
            std::memcpy(&word, lastWord, sizeof word);
            word = (word & wordDigits) | wordAround;
            for (const uint32_t* offset = firstOffset; offset != endOffset; ++offset)
                std::memcpy(at + *offset - wordBack, &word, sizeof word);
        } else {
            PatchDigits(at, digitOffsets_, digits, digitCount);
        }
        at += size;
        ++done;
        onlyDigits = number.Step();
    }
    blocksInBuffer_ = static_cast<std::size_t>(laidOutEnd - buffer);
    out_->Advance(static_cast<std::size_t>(at - start));
    onlyDigits_ = onlyDigits;
    return done;
}

void ListWriter::WriteLast(const NumberPieces& number)
{
    PutLines(*out_, number, true);
}
