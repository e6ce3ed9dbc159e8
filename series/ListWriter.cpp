#include "series/ListWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#include "series/Invariant.h"
#include "series/NumberText.h"
#include "series/SaturatingMath.h"

namespace series {

namespace {

// Counts the bytes of a text instead of writing them.
struct ByteCount {
    uint64_t bytes = 0;

    void Put(std::string_view piece) { bytes += piece.size(); }
    void Fill(char, std::size_t count) { bytes += count; }
};

}  // namespace

ListWriter::ListWriter(const ListLayout& layout, SeriesSink sink)
    : layout_(layout),
      lines_(layout),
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
    lines_.PutHeader(*out_);
}

void ListWriter::Flush()
{
    out_->Flush();
    // The total reckoned by ListLayout is the size written.
    KUIRETTO_ASSERT(out_->Sent() == announced_);
}

void ListWriter::WriteShown(int32_t start, uint64_t entries, const ShownLines& shown)
{
    ByteCount count;
    PutShown(count, start, entries, shown);
    Begin(count.bytes);
    PutShown(*out_, start, entries, shown);
    Flush();
}

template <class Out>
void ListWriter::PutShown(Out& out, int32_t start, uint64_t entries, const ShownLines& shown)
{
    LineCut<Out> cut(out, shown);
    lines_.PutHeader(cut);
    ValueTexts texts(layout_);
    texts.Set(start);
    const auto perValue = static_cast<uint64_t>(layout_.EntriesPerValue());
    for (uint64_t entry = 0; entry < entries; entry += perValue) {
        const uint64_t these = std::min(perValue, entries - entry);
        lines_.PutLines(cut, texts, entry, entry + these == entries, these);
        texts.Step();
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

void ListWriter::SetCounts()
{
    for (std::size_t slot = 0; slot < counts_.size(); ++slot)
        counts_[slot].Set(entry_ + layout_.line.counts[slot].first);
}

void ListWriter::Write(ValueTexts& texts, int64_t count)
{
    while (count > 0) {
        KUIRETTO_ASSERT(!block_.cursorInShape || InShape(texts));
        if (!block_.cursorInShape && (block_.use == ValueBlock::Use::None || !InShape(texts)))
            block_ = LayOutValueBlock(lines_, layout_, texts, counts_, entry_, out_->Capacity(), std::move(block_));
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
    lines_.PutLines(*out_, texts, entry_, false, static_cast<uint64_t>(layout_.EntriesPerValue()));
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

void ListWriter::WriteLast(const ValueTexts& texts)
{
    lines_.PutLines(*out_, texts, entry_, true, static_cast<uint64_t>(layout_.EntriesPerValue()));
    entry_ += static_cast<uint64_t>(layout_.EntriesPerValue());
}

}  // namespace series
