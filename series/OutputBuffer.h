#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "series/LineTemplate.h"
#include "series/SeriesContract.h"

namespace series {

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
    // For the line assembly: the output has no positions to mark, and an entry's end is
    // its text, whether it ends the line or not.
    void Mark(LineTemplate::Field, uint32_t) {}
    void EndEntry(std::string_view end, bool) { Put(end); }

private:
    SeriesSink sink_;
    std::unique_ptr<char[]> storage_;
    char* data_;
    std::size_t capacity_;
    std::size_t used_ = 0;
    uint64_t sent_ = 0;
};

}  // namespace series
