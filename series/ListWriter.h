#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "NumberCursor.h"
#include "SeriesGenerator.h"

// Lines per value: one, or one per sub-address.
inline int32_t LinesPerValue(const SERIES_SETTING& s) { return s.SubAdd_Enable ? s.SubAdd_Count : 1; }

// The endings of the lines of one value: sub-address, suffix and the end of the
// entry (the line end, or the join text between entries on one line) for each line.
// Kept for the first lines only, so that absurd sub-address counts or delimiters
// cost no memory.
class LineTails {
public:
    LineTails(const SERIES_SETTING& s, const NumberStyle& subIndex, std::string_view entryEnd);

    int32_t Cached() const { return static_cast<int32_t>(offsets_.size() - 1); }
    std::size_t CachedBytes() const { return text_.size(); }
    // Tail `index`; one that is not cached is written into `scratch`.
    std::string_view Get(int32_t index, std::string& scratch) const;
    // Total bytes of the tails of one value, counted without formatting them.
    uint64_t BytesPerValue() const;

private:
    void AppendTail(std::string& out, int32_t index) const;

    const SERIES_SETTING& setting_;
    NumberStyle subIndex_;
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
};

// Writes the lines of the values of a series. Consecutive values differ only in their
// digits while their text keeps its length, padding and sign, so the lines of one value
// are laid out once as a block; the buffer is filled with copies of that block, and
// every later pass over the same buffer finds the prefixes, sub-addresses, suffixes and
// line ends already in place and writes only the digits. A value whose lines would not
// fit the buffer is written line by line, its padding as a fill.
class ListWriter {
public:
    ListWriter(const SERIES_SETTING& s, const SeriesFormat& format, SeriesSink sink);

    const LineTails& Tails() const { return tails_; }

    // Announces the list's bytes to the sink and takes a buffer for them.
    void Begin(uint64_t totalBytes);
    // The lines of `count` values from the one `number` holds, stepping it after each.
    void Write(NumberCursor& number, int64_t count);
    // The lines of the last value, which ends the list with the line end, also on one line.
    void WriteLast(const NumberPieces& number);
    void Flush() { out_->Flush(); }

private:
    static constexpr std::size_t kBufferBytes = std::size_t{1} << 18;

    // Assembles the lines of one value into `out`, marking where each number's digits go.
    template <class Out>
    void PutLines(Out& out, const NumberPieces& number, bool endsList);
    // Lays out the block for numbers of the shape of `number`, if its lines fit the buffer.
    void LayOut(const NumberPieces& number);
    // Whether each line's digits can be written by one word store that ends with them.
    void PrepareWordStores(std::size_t digitCount);
    // Writes blocks of the values from the one `number` holds, stepping it after each,
    // while only the digits change, at most `count` and as many as the buffer takes
    // before it must go out. Returns how many.
    int64_t PutBlocks(NumberCursor& number, int64_t count);

    const SERIES_SETTING& setting_;
    std::string_view entryEnd_;
    std::string_view listEnd_;
    LineTails tails_;
    int32_t lines_;
    int32_t repeat_;
    SeriesSink sink_;
    std::unique_ptr<OutputBuffer> out_;
    std::string scratch_;

    // The block of the current shape: its text, where the digits of each line start.
    // Only the digits changed since the last value written: the block still fits.
    bool onlyDigits_ = false;
    bool laidOut_ = false;
    bool blocks_ = false;
    NumberPieces shape_;
    std::string block_;
    std::vector<uint32_t> digitOffsets_;
    // Bytes from the start of the buffer that hold copies of the current block.
    std::size_t blocksInBuffer_ = 0;
    // Word stores: the bytes before the digits that every line's word covers, in place,
    // and the digits' place in the word.
    bool wordStores_ = false;
    std::size_t wordBack_ = 0;
    uint64_t wordAround_ = 0;
    uint64_t wordDigits_ = 0;
};
