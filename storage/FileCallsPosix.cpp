#include "storage/FileCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

#include <algorithm>
#include <cerrno>
#include <vector>

#include "storage/FileErrors.h"
#include "storage/SharedFolderPosix.h"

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

// The folder above `folder`, which has no link in any part: above its last part, as
// long as that is a name.
void GoUp(fs::path& folder)
{
    if (folder.has_filename() && folder.filename() != "..")
        folder = folder.parent_path();
    else if (folder != folder.root_path() || folder.empty())
        folder /= "..";
}

// The parts of `path` still to walk, the first one last.
void PushParts(const fs::path& path, std::vector<fs::path>& parts)
{
    const fs::path relative = path.relative_path();
    const auto first = parts.size();
    for (const fs::path& part : relative)
        parts.push_back(part);
    std::reverse(parts.begin() + static_cast<std::ptrdiff_t>(first), parts.end());
}

ResolvedPath Found(fs::path path, const struct stat& facts)
{
    ResolvedPath found{std::move(path), S_ISREG(facts.st_mode) ? PathKind::Regular : PathKind::Other};
    found.device = static_cast<std::uint64_t>(facts.st_dev);
    found.inode = static_cast<std::uint64_t>(facts.st_ino);
    found.plantedByAnother =
        (S_ISREG(facts.st_mode) || S_ISFIFO(facts.st_mode)) && PlantedByAnother(FolderOf(found.path), facts);
    return found;
}

}  // namespace

// Part by part, so that a link to a folder meets the same rule as a link in the last
// part; the path walked so far never holds a link.
ResolvedPath ResolveLinks(const fs::path& path, std::error_code& error)
{
    constexpr int kMaxLinks = 40;  // the kernel's own limit
    if (path.empty())
        return {path, PathKind::Missing};
    std::vector<fs::path> parts;
    PushParts(path, parts);
    fs::path walked = path.root_path();
    int links = 0;
    const auto fail = [&error](std::error_code reason, fs::path at) {
        error = reason;
        return ResolvedPath{std::move(at), PathKind::Missing};
    };
    while (!parts.empty()) {
        const fs::path part = std::move(parts.back());
        parts.pop_back();
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            GoUp(walked);
            continue;
        }
        fs::path current = walked / part;
        struct stat facts {};
        if (::lstat(current.c_str(), &facts) != 0) {
            if (errno == ENOENT && parts.empty())
                return {current, PathKind::Missing};
            return fail({errno, std::generic_category()}, current);
        }
        if (S_ISLNK(facts.st_mode)) {
            if (PlantedByAnother(FolderOf(current), facts))
                return fail(FileRefusal::ForeignLink, current);
            if (parts.empty() && IsOpenFileLink(current))
                return {current, PathKind::OpenFile};
            if (++links > kMaxLinks)
                return fail({ELOOP, std::generic_category()}, current);
            std::error_code readError;
            const fs::path target = fs::read_symlink(current, readError);
            if (readError)
                return fail(readError, current);
            PushParts(target, parts);
            if (target.is_absolute())
                walked = target.root_path();
            continue;
        }
        if (parts.empty())
            return Found(std::move(current), facts);
        if (!S_ISDIR(facts.st_mode))
            return fail({ENOTDIR, std::generic_category()}, current);
        walked = std::move(current);
    }
    // Nothing but folders: "." or "a/..".
    struct stat facts {};
    if (walked.empty())
        walked = ".";
    if (::stat(walked.c_str(), &facts) != 0)
        return fail({errno, std::generic_category()}, walked);
    return Found(std::move(walked), facts);
}

int OpenToOverwrite(const ResolvedPath& target, std::error_code& error)
{
    if (target.plantedByAnother) {
        error = FileRefusal::ForeignFile;
        return -1;
    }
    // An open file's name is the kernel's own link, which only it can change.
    const bool openFile = target.kind == PathKind::OpenFile;
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_CLOEXEC | (openFile ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        // ResolveLinks found no link there: one has been put in its place.
        if (errno == ELOOP && !openFile)
            error = FileRefusal::Replaced;
        else
            error.assign(errno, std::generic_category());
        return -1;
    }
    struct stat facts {};
    const bool seen = ::fstat(fd, &facts) == 0;
    if (seen && !openFile &&
        (static_cast<std::uint64_t>(facts.st_dev) != target.device ||
         static_cast<std::uint64_t>(facts.st_ino) != target.inode)) {
        error = FileRefusal::Replaced;
    } else if (!seen || (openFile && S_ISREG(facts.st_mode) && ::ftruncate(fd, 0) != 0)) {
        error.assign(errno, std::generic_category());
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

}  // namespace storage
