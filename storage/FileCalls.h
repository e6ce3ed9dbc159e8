#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace storage {

// The few file calls that each platform makes its own way (FileCallsPosix.cpp,
// FileCallsWindows.cpp). Paths are the standard library's: wide on Windows, so UTF-8
// names of every script work. Failures return -1 or false with errno set, unless they
// say otherwise.

// Opens a new file for writing only, with at most the given permission bits (0666
// style; the umask may take more away); whatever already has the name, a link
// included, makes it fail.
int CreateNewFile(const std::filesystem::path& path, unsigned permissions = 0666);

// Opens a file for reading without waiting (a FIFO with no writer opens at once) and,
// unless asked to, without following a link in the last part of the path.
int OpenToRead(const std::filesystem::path& path, bool followLastLink = false);

// Opens a file for writing over what it holds, creating it when missing: for what cannot
// be replaced by a new version (a device, a pipe, an open file's name).
int OpenToOverwrite(const std::filesystem::path& path);

// One read: how many bytes came (0 at the end).
std::ptrdiff_t ReadFromFd(int fd, char* data, std::size_t size);

// One write: how many of the bytes went out (some, not always all). A reader that
// closed its end of a pipe gives EPIPE on every platform.
std::ptrdiff_t WriteToFd(int fd, const char* data, std::size_t size);

// All of the bytes, written again after an interrupted or partial write.
bool WriteAll(int fd, const char* data, std::size_t size);

// The size and permission bits (0666 style) of an open regular file; false for
// anything else (a FIFO, a device, a folder), errno then untouched.
bool RegularFileFacts(int fd, std::uint64_t& size, unsigned& permissions);

// The file's data flushed to the disk.
bool SyncFile(int fd);
bool CloseFile(int fd);

// The folder's entries (a rename in it) flushed to the disk, where the platform can.
void SyncFolder(const std::filesystem::path& folder);

// What a path names once the links in its last part are followed.
enum class PathKind {
    Missing,  // nothing there yet; a new regular file may take the name
    Regular,
    Other,    // a folder, a device, a FIFO
    OpenFile  // one of the kernel's names of an open file (/dev/stdout, /proc/self/fd/1)
};
struct ResolvedPath {
    std::filesystem::path path;  // no link in its last part, but for OpenFile
    PathKind kind;
};

// Follows the links in the last part of `path` as opening it would, but only where the
// kernel's protection of links in shared folders would even when it is switched off: in
// a sticky folder that others may write, only a link owned by the user or by the
// folder's owner (else FileRefusal::ForeignLink). Windows follows no link here: the name
// given is the file. Sets `error` on failure.
ResolvedPath ResolveLinks(const std::filesystem::path& path, std::error_code& error);

}  // namespace storage
