#include "storage/BufferedFdWriter.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "storage/FileCalls.h"

namespace storage {

BufferedFdWriter::BufferedFdWriter(int fd, std::string target, std::size_t chunk)
    : fd_(fd), target_(std::move(target)), buffer_(new char[chunk]), capacity_(chunk)
{
}

void BufferedFdWriter::Append(const char* data, std::size_t size)
{
    // A chunk of half the buffer or more goes out as it is: copying it would save
    // hardly a write.
    if (size >= capacity_ / 2) {
        Flush();
        Write(data, size);
        return;
    }
    if (size <= capacity_ - used_) {
        std::memcpy(buffer_.get() + used_, data, size);
        used_ += size;
        return;
    }
    Flush();
    std::memcpy(buffer_.get(), data, size);
    used_ = size;
}

void BufferedFdWriter::Flush()
{
    // Emptied first, so a failed write is never retried with the same bytes.
    std::size_t pending = used_;
    used_ = 0;
    Write(buffer_.get(), pending);
}

void BufferedFdWriter::Write(const char* data, std::size_t size)
{
    if (!WriteAll(fd_, data, size))
        throw std::system_error(errno, std::generic_category(), "cannot write to " + target_);
}

}  // namespace storage
