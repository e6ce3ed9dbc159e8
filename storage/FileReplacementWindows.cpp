#include "storage/FileReplacement.h"

#include <windows.h>

#include <io.h>

#include <cerrno>
#include <system_error>

#include "storage/FileCalls.h"
#include "storage/FileErrors.h"
#include "storage/TemporaryNames.h"

namespace storage {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::error_code error, const std::string& what)
{
    throw std::system_error(error, what);
}

// A save under way keeps its new version open without letting others delete it, so a
// name that can be deleted was left by a save that was killed. A read-only one too.
void RemoveIfAbandoned(const fs::path& temp)
{
    ::SetFileAttributesW(temp.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(temp.c_str());
}

}  // namespace

// The named version is all Windows has: `temporary` changes nothing here.
FileReplacement::FileReplacement(fs::path target, std::string name, Temporary)
    : target_(std::move(target)), name_(std::move(name))
{
    const std::string cannotOpen = "cannot open " + name_;
    std::error_code error;
    const fs::file_status status = fs::status(target_, error);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status))
        Fail(FileRefusal::NotRegularFile, cannotOpen);
    if (exists && ::_waccess(target_.c_str(), 2) != 0)
        Fail(std::error_code(errno, std::generic_category()), cannotOpen);

    ForEachTemporaryName(target_, RemoveIfAbandoned);
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path temp = NewTemporaryName(target_);
        fd_ = CreateNewFile(temp);
        if (fd_ >= 0) {
            temp_ = std::move(temp);
            return;
        }
        if (errno != EEXIST)
            break;
    }
    Fail(std::error_code(errno, std::generic_category()), cannotOpen);
}

FileReplacement::~FileReplacement() { Discard(); }

void FileReplacement::Discard()
{
    if (fd_ >= 0)
        CloseFile(fd_);
    fd_ = -1;
    if (!temp_.empty())
        ::DeleteFileW(temp_.c_str());
    temp_.clear();
}

void FileReplacement::Commit()
{
    const std::string cannotWrite = "cannot write to " + name_;
    if (!SyncFile(fd_))
        Fail(std::error_code(errno, std::generic_category()), cannotWrite);
    // Replaced only once closed.
    const int fd = fd_;
    fd_ = -1;
    if (!CloseFile(fd))
        Fail(std::error_code(errno, std::generic_category()), cannotWrite);
    // Replacing keeps the old file's attributes and access rights, as its permissions are
    // kept elsewhere; a new file simply takes its name.
    if (!::ReplaceFileW(target_.c_str(), temp_.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                        nullptr) &&
        (::GetLastError() != ERROR_FILE_NOT_FOUND ||
         !::MoveFileExW(temp_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)))
        Fail(std::error_code(static_cast<int>(::GetLastError()), std::system_category()), cannotWrite);
    temp_.clear();
}

// A console's Ctrl+C ends the process from another thread while the version is open;
// the next save of the same file removes it.
void RemoveTemporaryFilesOnSignals() {}

}  // namespace storage
