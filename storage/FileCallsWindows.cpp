#include "FileCalls.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace {

// A console refuses very large writes, so none is larger than this.
constexpr std::size_t kMostPerWrite = std::size_t{1} << 16;

int ErrnoOf(DWORD error)
{
    switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:             // the pipe is being closed
    case ERROR_PIPE_NOT_CONNECTED:  // also what wine gives for a closed pipe of its host
        return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_HANDLE:
    case ERROR_ACCESS_DENIED:
        return EBADF;
    default:
        return EIO;
    }
}

bool IsUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

int CreateNewFile(const std::filesystem::path& path)
{
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

std::ptrdiff_t WriteToFd(int fd, const char* data, std::size_t size)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return -1;
    }
    std::size_t part = std::min(size, kMostPerWrite);
    // A cut inside a UTF-8 character would show as two broken ones on a console.
    for (int back = 0; part < size && back < 3 && IsUtf8Continuation(data[part]); ++back)
        --part;
    DWORD written = 0;
    if (!::WriteFile(handle, data, static_cast<DWORD>(part), &written, nullptr)) {
        errno = ErrnoOf(::GetLastError());
        return -1;
    }
    return static_cast<std::ptrdiff_t>(written);
}

bool SyncFile(int fd)
{
    return ::_commit(fd) == 0;
}

bool CloseFile(int fd)
{
    return ::_close(fd) == 0;
}

// A folder cannot be opened for flushing here; the rename rests on the file's own flush.
void SyncFolder(const std::filesystem::path&) {}
