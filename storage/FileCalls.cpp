/*
 * Builds on the platform's WriteToFd, which may stop short or be interrupted, a loop that sends
 * everything or fails with errno set.
 */
#include "storage/FileCalls.h"

#include <cerrno>

namespace storage {

bool WriteAll(int fd, const char* data, std::size_t size)
{
    // Zero bytes succeed without any call.
    while (size > 0) {
        const std::ptrdiff_t written = WriteToFd(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // Nothing written of something is no progress either.
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace storage
