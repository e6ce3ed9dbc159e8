#include "storage/OutputFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "storage/FileBytes.h"
#include "storage/FileCalls.h"

namespace storage {

namespace {

constexpr int kStandardOutput = 1;

}  // namespace

OutputFile::OutputFile(const std::string& path)
    : fd_(kStandardOutput), ownsFd_(false), name_(path.empty() ? "standard output" : path)
{
    if (path.empty())
        return;
    std::error_code error;
    const ResolvedPath target = ResolveLinks(PathFromUtf8(path), error);
    if (error)
        throw std::system_error(error, "cannot open " + name_);
    if (target.kind == PathKind::Regular || target.kind == PathKind::Missing) {
        replacement_.emplace(target.path, name_);
        fd_ = replacement_->Fd();
        return;
    }
    // A folder says so on every platform (Windows would only deny the access).
    std::error_code ignored;
    if (std::filesystem::is_directory(target.path, ignored))
        throw std::system_error(EISDIR, std::generic_category(), "cannot open " + name_);
    // A device, a pipe or an open file cannot be swapped for a new version.
    fd_ = OpenToOverwrite(target, error);
    if (fd_ < 0)
        throw std::system_error(error, "cannot open " + name_);
    ownsFd_ = true;
}

OutputFile::~OutputFile()
{
    if (ownsFd_)
        CloseFile(fd_);
}

void OutputFile::Commit()
{
    if (replacement_) {
        replacement_->Commit();
        return;
    }
    if (!ownsFd_)
        return;
    ownsFd_ = false;
    if (!CloseFile(fd_))
        throw std::system_error(errno, std::generic_category(), "cannot write to " + name_);
}

}  // namespace storage
