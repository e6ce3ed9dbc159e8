#include "OutputFile.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "FileCalls.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

// Whether a link is one of the kernel's names of an open file (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1): what it names has no folder to put a copy in.
bool IsOpenFileLink(const fs::path& link)
{
    struct statfs folder {};
    return ::statfs(link.has_parent_path() ? link.parent_path().c_str() : ".", &folder) == 0 &&
           folder.f_type == PROC_SUPER_MAGIC;
}

// The file a path finally names, following links as opening it would, also to a target
// that does not exist yet; nothing for a link to an open file.
std::optional<std::string> FinalTarget(const std::string& path)
{
    constexpr int kMaxLinks = 40;  // the kernel's own limit
    fs::path target = path;
    for (int links = 0; links < kMaxLinks; ++links) {
        std::error_code ec;
        if (!fs::is_symlink(target, ec))
            return target.string();
        if (IsOpenFileLink(target))
            return std::nullopt;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            return target.string();
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    Fail(ELOOP, "cannot open " + path);
}

// Only a privileged user may hand the file back to another owner; refused that, the file
// becomes ours, in the old group where we belong to it, with the old permissions all the
// same. False on any other failure.
bool KeepOwner(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) == 0)
        return true;
    return errno == EPERM && (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0 || errno == EPERM);
}

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

OutputFile::OutputFile(const std::string& path)
    : fd_(STDOUT_FILENO), owned_(!path.empty()), name_(path.empty() ? "standard output" : path)
{
    if (!owned_)
        return;
    const std::optional<std::string> target = FinalTarget(path);
    struct stat old {};
    const bool exists = target && ::stat(target->c_str(), &old) == 0;
    if (target && !exists && errno != ENOENT)
        Fail(errno, "cannot open " + name_);
    if (!target || (exists && !S_ISREG(old.st_mode))) {
        // An open file, a device or a pipe cannot be swapped for a copy.
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd_ < 0)
            Fail(errno, "cannot open " + name_);
        return;
    }
    target_ = *target;
    // A file that may not be written is refused, as opening it for writing would be.
    if (exists && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(errno, "cannot open " + name_);

    std::string temp = target_ + ".kuiretto-XXXXXX";
    fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd_ < 0)
        Fail(errno, "cannot open " + name_);
    const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    if ((exists && !KeepOwner(fd_, old)) || ::fchmod(fd_, mode) != 0) {
        const int error = errno;
        ::close(fd_);
        ::unlink(temp.c_str());
        Fail(error, "cannot open " + name_);
    }
    temp_ = std::move(temp);
}

OutputFile::~OutputFile()
{
    if (owned_)
        ::close(fd_);
    if (!temp_.empty())
        ::unlink(temp_.c_str());
}

void OutputFile::Commit()
{
    if (!owned_)
        return;
    if (!temp_.empty() && ::fsync(fd_) != 0)
        Fail(errno, "cannot write to " + name_);
    owned_ = false;
    if (::close(fd_) != 0)
        Fail(errno, "cannot write to " + name_);
    if (temp_.empty())
        return;
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        Fail(errno, "cannot write to " + name_);
    temp_.clear();
    SyncFolder(fs::path(target_).parent_path());
}
