#include "storage/FileCalls.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "series/Utf8.h"

namespace storage {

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

}  // namespace

int CreateNewFile(const std::filesystem::path& path, unsigned permissions)
{
    // Windows knows only read-only or not.
    const int mode = (permissions & 0200) ? _S_IREAD | _S_IWRITE : _S_IREAD;
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, mode);
}

int OpenToRead(const std::filesystem::path& path, bool)
{
    return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

std::ptrdiff_t ReadFromFd(int fd, char* data, std::size_t size)
{
    // _read takes an unsigned count below 2 GB.
    return ::_read(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, std::size_t{1} << 30)));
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
    for (int back = 0; part < size && back < 3 && series::IsUtf8Continuation(data[part]); ++back)
        --part;
    DWORD written = 0;
    if (!::WriteFile(handle, data, static_cast<DWORD>(part), &written, nullptr)) {
        errno = ErrnoOf(::GetLastError());
        return -1;
    }
    return static_cast<std::ptrdiff_t>(written);
}

bool RegularFileFacts(int fd, std::uint64_t& size, unsigned& permissions)
{
    struct _stat64 facts {};
    if (::_fstat64(fd, &facts) != 0 || (facts.st_mode & _S_IFMT) != _S_IFREG)
        return false;
    size = static_cast<std::uint64_t>(facts.st_size);
    permissions = (facts.st_mode & _S_IWRITE) ? 0666 : 0444;
    return true;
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

// Links are not followed here: the name given is the file.
ResolvedPath ResolveLinks(const std::filesystem::path& path, std::error_code& error)
{
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error == std::errc::no_such_file_or_directory || status.type() == std::filesystem::file_type::not_found) {
        error.clear();
        return {path, PathKind::Missing};
    }
    if (error)
        return {path, PathKind::Missing};
    return {path, std::filesystem::is_regular_file(status) ? PathKind::Regular : PathKind::Other};
}

// No link is followed and no folder is shared the POSIX way: the name is opened as it is.
int OpenToOverwrite(const ResolvedPath& target, std::error_code& error)
{
    const int fd =
        ::_wopen(target.path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd < 0)
        error.assign(errno, std::generic_category());
    return fd;
}

}  // namespace storage
