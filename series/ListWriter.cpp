#include "series/ListWriter.h"

#include <algorithm>
#include <utility>

#include "series/BlockCopies.h"
#include "series/FieldCopies.h"
#include "series/Invariant.h"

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
        counts_.emplace_back(count.style, count.scale);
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
        counts_[slot].Set(layout_.line.counts[slot].At(entry_));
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

template <class Copies>
int64_t ListWriter::PutRun(Copies& copies, bool words, int64_t count)
{
    CopyRun run = CopyRun::Begin(*out_, block_, count);
    if (words)
        copies.PutWords(run, run.inPlace);
    else
        copies.PutInPlace(run, run.inPlace);
    copies.LayDown(run, run.room);
    run.End(*out_, block_);
    entry_ += static_cast<uint64_t>(run.done) * static_cast<uint64_t>(layout_.EntriesPerValue());
    return run.done;
}

int64_t ListWriter::PutBlocks(ValueTexts& texts, int64_t count)
{
    BlockCopies copies(block_, texts.number);
    return PutRun(copies, block_.wordStore.has_value(), count);
}

int64_t ListWriter::PutFieldBlocks(ValueTexts& texts, int64_t count)
{
    const int64_t copiesInShape = std::min(count, CopiesWithCountsInShape(counts_, layout_.EntriesPerValue()));
    if (copiesInShape == 0)
        return 0;
    FieldCopies copies(block_, texts, counts_, layout_.EntriesPerValue());
    return PutRun(copies, copies.TakesWords(), copiesInShape);
}

void ListWriter::WriteLast(const ValueTexts& texts)
{
    lines_.PutLines(*out_, texts, entry_, true, static_cast<uint64_t>(layout_.EntriesPerValue()));
    entry_ += static_cast<uint64_t>(layout_.EntriesPerValue());
}

}  // namespace series
