#pragma once

#include <cstddef>

// One write of the bytes to a file descriptor, as the platform allows it: returns how
// many of them went out (some, not always all), or -1 with errno set. A reader that
// closed its end of a pipe gives EPIPE on every platform.
std::ptrdiff_t WriteToFd(int fd, const char* data, std::size_t size);
