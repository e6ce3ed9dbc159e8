#pragma once

#include <cstddef>
#include <filesystem>

// The few file calls that each platform makes its own way (FileCallsPosix.cpp,
// FileCallsWindows.cpp). Paths are the standard library's: wide on Windows, so UTF-8
// names of every script work. Failures return -1 or false with errno set.

// Opens a new file for writing only; whatever already has the name, a link included,
// makes it fail.
int CreateNewFile(const std::filesystem::path& path);

// One write: how many of the bytes went out (some, not always all). A reader that
// closed its end of a pipe gives EPIPE on every platform.
std::ptrdiff_t WriteToFd(int fd, const char* data, std::size_t size);

// The file's data flushed to the disk.
bool SyncFile(int fd);
bool CloseFile(int fd);

// The folder's entries (a rename in it) flushed to the disk, where the platform can.
void SyncFolder(const std::filesystem::path& folder);
