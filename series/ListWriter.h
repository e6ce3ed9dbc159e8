#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ListLayout.h"
#include "NumberCursor.h"
#include "SeriesContract.h"

// The tails of the lines of one value (see ListLayout), kept for the first lines only,
// so that absurd sub-address counts or delimiters cost no memory.
class LineTails {
public:
    explicit LineTails(const ListLayout& layout);

    int32_t Cached() const { return static_cast<int32_t>(offsets_.size() - 1); }
    // Tail `index`; one that is not cached is written into `scratch`.
    std::string_view Get(int32_t index, std::string& scratch) const;

private:
    void AppendTail(std::string& out, int32_t index) const;

    const SERIES_SETTING& setting_;
    NumberStyle subIndexes_;
    std::string_view entryEnd_;
    std::string text_;
    std::vector<std::size_t> offsets_;
};

// One buffer that the lines are written into and that goes to the sink whole, again
// and again: a few hundred KiB, so that it stays in the processor's cache.
class OutputBuffer {
public:
    // Bytes before the buffer that may be written but never go out.
    static constexpr std::size_t kHeadroom = sizeof(uint64_t);

    OutputBuffer(SeriesSink sink, std::size_t capacity);

    std::size_t Capacity() const { return capacity_; }
    std::size_t Used() const { return used_; }
    char* Data() { return data_; }
    char* End() { return data_ + used_; }
    // Takes `size` bytes written at End(); they must fit.
    void Advance(std::size_t size) { used_ += size; }
    // Bytes given to the sink so far.
    uint64_t Sent() const { return sent_; }

    // Any size: what does not fit goes out in turns, a piece larger than the buffer straight.
    void Put(std::string_view piece);
    void Fill(char c, std::size_t count);
    void Flush();
    // For the line assembly: the output has no positions to mark.
    void Mark() {}

private:
    SeriesSink sink_;
    std::unique_ptr<char[]> storage_;
    char* data_;
    std::size_t capacity_;
    std::size_t used_ = 0;
    uint64_t sent_ = 0;
};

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

// The lines of one value for numbers of one shape (NumberPieces::SameShape), laid out
// once as text, and how the writer uses it.
struct ValueBlock {
    enum class Use {
        None,    // nothing laid out: before the first value
        Lines,   // the lines do not fit the buffer: each value's lines are written one by one
        Copies,  // the buffer is filled with copies of `text`, and then only the digits change
    };

    Use use = Use::None;
    NumberPieces shape;
    std::string text;
    std::vector<uint32_t> digitOffsets;  // where each line's digits start in `text`
    std::optional<WordStore> wordStore;  // none: the digits are copied in pieces
    // Bytes from the start of the buffer that hold copies of `text`: a later pass over
    // the buffer finds the prefixes, sub-addresses, suffixes and line ends there.
    std::size_t copiesInBuffer = 0;
    // The cursor has changed only its digits since it was last written: its number
    // still has `shape`, without comparing.
    bool cursorInShape = false;
};

// Writes the lines of the values of a series. Consecutive values differ only in their
// digits while their text keeps its length, padding and sign, so the lines of one value
// are laid out once as a block; the buffer is filled with copies of that block, and
// every later pass over the same buffer finds the prefixes, sub-addresses, suffixes and
// line ends already in place and writes only the digits. A value whose lines would not
// fit the buffer is written line by line, its padding as a fill.
class ListWriter {
public:
    ListWriter(const ListLayout& layout, SeriesSink sink);

    // Announces the list's bytes to the sink and takes a buffer for them.
    void Begin(uint64_t totalBytes);
    // The lines of `count` values from the one `number` holds, stepping it after each.
    void Write(NumberCursor& number, int64_t count);
    // The lines of the last value, which ends the list with listEnd, also on one line.
    void WriteLast(const NumberPieces& number);
    // The rest to the sink: the whole list has gone out, as many bytes as Begin announced.
    void Flush();

private:
    static constexpr std::size_t kBufferBytes = std::size_t{1} << 18;

    // Assembles the lines of one value into `out`, marking where each number's digits go.
    template <class Out>
    void PutLines(Out& out, const NumberPieces& number, bool endsList);
    // Lays out the block for numbers of the shape of `number`, if its lines fit the buffer.
    void LayOut(const NumberPieces& number);
    // Writes copies of the block for the values from the one `number` holds, stepping it
    // after each, while only the digits change, at most `count` and as many as the
    // buffer takes before it must go out. Returns how many.
    int64_t PutBlocks(NumberCursor& number, int64_t count);

    const ListLayout& layout_;
    LineTails tails_;
    SeriesSink sink_;
    std::unique_ptr<OutputBuffer> out_;
    uint64_t announced_ = 0;
    std::string scratch_;
    ValueBlock block_;
};
