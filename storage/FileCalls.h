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

// What a path names once its links are followed.
enum class PathKind {
    Missing,  // nothing there yet; a new regular file may take the name
    Regular,
    Other,    // a folder, a device, a FIFO
    OpenFile  // one of the kernel's names of an open file (/dev/stdout, /proc/self/fd/1)
};
struct ResolvedPath {
    std::filesystem::path path;  // no link in any part, but the last one for OpenFile
    PathKind kind;
    // What was found there (POSIX: its device and inode), so that what is opened later
    // can be told from something put in its place meanwhile.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    // A FIFO or regular file that another user may have put in a shared folder: in a
    // sticky folder that others may write, it belongs neither to the user nor to the
    // folder's owner. Read it may be; the kernel's protected_fifos and protected_regular
    // keep a program from opening one to create it, and so do OpenToOverwrite and
    // FileReplacement.
    bool plantedByAnother = false;
};

// Follows the links of every part of `path` as opening it would, but only where the
// kernel's protection of links in shared folders would even when it is switched off: in
// a sticky folder that others may write, only a link owned by the user or by the
// folder's owner (else FileRefusal::ForeignLink). Windows follows no link here: the name
// given is the file. Sets `error` on failure.
ResolvedPath ResolveLinks(const std::filesystem::path& path, std::error_code& error);

// Opens what ResolveLinks found for writing over what it holds: for what cannot be
// replaced by a new version (a device, a pipe, an open file's name). Only what was found
// is opened, never a link or a file put in its place since (FileRefusal::Replaced), and
// never a FIFO another user planted (FileRefusal::ForeignFile); an open file's regular
// file is emptied first, as the shell's ">" would. Returns -1 with `error` set on failure.
int OpenToOverwrite(const ResolvedPath& target, std::error_code& error);

}  // namespace storage
