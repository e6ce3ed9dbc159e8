#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace storage {

// Streams the generated list to a file descriptor in large chunks, so no list is
// ever held whole. Every failed write throws std::system_error naming `target`;
// nothing is dropped silently.
class BufferedFdWriter {
public:
    static constexpr std::size_t kDefaultChunk = std::size_t{1} << 18;

    // `fd` stays owned by the caller.
    BufferedFdWriter(int fd, std::string target, std::size_t chunk = kDefaultChunk);

    void Append(const char* data, std::size_t size);
    // Writes what is still buffered.
    void Flush();

private:
    void Write(const char* data, std::size_t size);

    int fd_;
    std::string target_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t used_ = 0;
};

}  // namespace storage
