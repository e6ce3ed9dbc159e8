#include "FileCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

#include <cerrno>

#include "FileErrors.h"

namespace storage {

namespace fs = std::filesystem;

int CreateNewFile(const fs::path& path, unsigned permissions)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(permissions));
}

int OpenToRead(const fs::path& path, bool followLastLink)
{
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLastLink ? 0 : O_NOFOLLOW));
}

int OpenToOverwrite(const fs::path& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

std::ptrdiff_t ReadFromFd(int fd, char* data, std::size_t size)
{
    return ::read(fd, data, size);
}

std::ptrdiff_t WriteToFd(int fd, const char* data, std::size_t size)
{
    return ::write(fd, data, size);
}

bool RegularFileFacts(int fd, std::uint64_t& size, unsigned& permissions)
{
    struct stat facts {};
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode))
        return false;
    size = static_cast<std::uint64_t>(facts.st_size);
    permissions = facts.st_mode & 07777;
    return true;
}

bool SyncFile(int fd)
{
    return ::fsync(fd) == 0;
}

bool CloseFile(int fd)
{
    return ::close(fd) == 0;
}

// The rename is a change of the folder: until the folder is flushed a power loss can undo it.
void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

namespace {

fs::path FolderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Whether a link is one of the kernel's names of an open file: what it names has no
// folder to put a new version in.
bool IsOpenFileLink(const fs::path& link)
{
#ifdef __linux__
    struct statfs folder {};
    return ::statfs(FolderOf(link).c_str(), &folder) == 0 && folder.f_type == PROC_SUPER_MAGIC;
#else
    (void)link;
    return false;
#endif
}

// The kernel's rule for links in shared folders (fs.protected_symlinks): in a sticky
// folder that others may write, a link is followed only by its owner, or when it belongs
// to the folder's owner. Anyone could have put any other link there.
bool MayFollow(const fs::path& link, const struct stat& linkFacts)
{
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || linkFacts.st_uid == ::geteuid() || linkFacts.st_uid == folder.st_uid;
}

}  // namespace

ResolvedPath ResolveLinks(const fs::path& path, std::error_code& error)
{
    constexpr int kMaxLinks = 40;  // the kernel's own limit
    fs::path current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat facts {};
        if (::lstat(current.c_str(), &facts) != 0) {
            if (errno == ENOENT)
                return {current, PathKind::Missing};
            error.assign(errno, std::generic_category());
            return {current, PathKind::Missing};
        }
        if (!S_ISLNK(facts.st_mode))
            return {current, S_ISREG(facts.st_mode) ? PathKind::Regular : PathKind::Other};
        if (!MayFollow(current, facts)) {
            error = FileRefusal::ForeignLink;
            return {current, PathKind::Missing};
        }
        if (IsOpenFileLink(current))
            return {current, PathKind::OpenFile};
        std::error_code readError;
        const fs::path next = fs::read_symlink(current, readError);
        if (readError) {
            error = readError;
            return {current, PathKind::Missing};
        }
        current = next.is_absolute() ? next : FolderOf(current) / next;
    }
    error.assign(ELOOP, std::generic_category());
    return {current, PathKind::Missing};
}

}  // namespace storage
