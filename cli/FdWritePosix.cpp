#include "FdWrite.h"

#include <unistd.h>

std::ptrdiff_t WriteToFd(int fd, const char* data, std::size_t size)
{
    return ::write(fd, data, size);
}
