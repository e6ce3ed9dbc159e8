#include "series/OutputBuffer.h"

#include <algorithm>
#include <cstring>

namespace series {

OutputBuffer::OutputBuffer(SeriesSink sink, std::size_t capacity)
    : sink_(sink), storage_(new char[kHeadroom + capacity]), data_(storage_.get() + kHeadroom), capacity_(capacity)
{}

void OutputBuffer::Put(std::string_view piece)
{
    // An empty piece may come without storage, and memcpy takes no null pointer even for nothing.
    if (piece.empty())
        return;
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

}  // namespace series
