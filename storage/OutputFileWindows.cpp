#include "OutputFile.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "FileBytes.h"
#include "FileCalls.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

}  // namespace

// Links are not followed here: the name given is the file replaced.
OutputFile::OutputFile(const std::string& path)
    : fd_(::_fileno(stdout)), owned_(!path.empty()), name_(path.empty() ? "standard output" : path)
{
    if (!owned_)
        return;
    const fs::path file = PathFromUtf8(path);
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // A device (NUL, a console) cannot be swapped for a copy.
        fd_ = ::_wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
        if (fd_ < 0)
            Fail(errno, "cannot open " + name_);
        return;
    }
    // A file that may not be written is refused, as opening it for writing would be.
    if (fs::exists(status) && ::_waccess(file.c_str(), 2) != 0)
        Fail(errno, "cannot open " + name_);

    target_ = path;
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temp = path + ".kuiretto-" + std::to_string(random());
        fd_ = CreateNewFile(PathFromUtf8(temp));
        if (fd_ >= 0) {
            temp_ = std::move(temp);
            return;
        }
        if (errno != EEXIST)
            break;
    }
    Fail(errno, "cannot open " + name_);
}

OutputFile::~OutputFile()
{
    if (owned_)
        CloseFile(fd_);
    if (!temp_.empty())
        ::_wunlink(PathFromUtf8(temp_).c_str());
}

void OutputFile::Commit()
{
    if (!owned_)
        return;
    if (!temp_.empty() && !SyncFile(fd_))
        Fail(errno, "cannot write to " + name_);
    owned_ = false;
    if (!CloseFile(fd_))
        Fail(errno, "cannot write to " + name_);
    if (temp_.empty())
        return;
    const fs::path temp = PathFromUtf8(temp_);
    const fs::path target = PathFromUtf8(target_);
    // Replacing keeps the old file's attributes and access rights, as its permissions are
    // kept elsewhere; a new file simply takes its name.
    if (!::ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                        nullptr) &&
        (::GetLastError() != ERROR_FILE_NOT_FOUND ||
         !::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)))
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                                "cannot write to " + name_);
    temp_.clear();
}
