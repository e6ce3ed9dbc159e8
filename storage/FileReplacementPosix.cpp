#include "storage/FileReplacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <system_error>

#include "storage/FileCalls.h"
#include "storage/FileErrors.h"
#include "storage/SharedFolderPosix.h"
#include "storage/TemporaryNames.h"

namespace storage {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::error_code error, const std::string& what)
{
    throw std::system_error(error, what);
}

[[noreturn]] void Fail(int error, const std::string& what)
{
    Fail(std::error_code(error, std::generic_category()), what);
}

// The named new versions being written, for the signal handler: it may read these and
// call unlink, nothing more.
std::array<std::atomic<const char*>, 4> namedVersions{};

void Register(const fs::path& temp)
{
    for (auto& slot : namedVersions) {
        const char* none = nullptr;
        if (slot.compare_exchange_strong(none, temp.c_str()))
            return;
    }
}

void Unregister(const fs::path& temp)
{
    for (auto& slot : namedVersions) {
        const char* mine = temp.c_str();
        if (slot.compare_exchange_strong(mine, nullptr))
            return;
    }
}

void RemoveNamedVersionsAndEnd(int signal)
{
    for (auto& slot : namedVersions) {
        if (const char* path = slot.load())
            ::unlink(path);
    }
    // The handler was reset to the default one: the signal ends the process as it would have.
    ::raise(signal);
}

// A writer holds a lock on its new version as long as it lives: a name without a lock
// on it was left by a save that was killed. A link in its place is no writer's either;
// what this user may not even read is left alone.
void RemoveIfAbandoned(const fs::path& temp)
{
    const int fd = OpenToRead(temp);
    if (fd < 0) {
        if (errno == ELOOP)
            ::unlink(temp.c_str());
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(temp.c_str());
    ::close(fd);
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

// A file without a name in the folder, which a link to it in /proc can name later: Linux
// only. Elsewhere, and where this fails, the new version has a hidden name from the start.
int OpenUnnamed(const fs::path& folder)
{
#ifdef __linux__
    if (::access("/proc/self/fd", X_OK) == 0)
        return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
#else
    (void)folder;
#endif
    return -1;
}

// A fresh hidden name for the file open as `fd`, made by `name`; EEXIST means another
// save took that name, and a new one is tried.
template <class Naming>
fs::path TakeFreshName(const fs::path& target, const Naming& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path temp = NewTemporaryName(target);
        if (name(temp))
            return temp;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

}  // namespace

FileReplacement::FileReplacement(fs::path target, std::string name, Temporary temporary)
    : target_(std::move(target)), name_(std::move(name))
{
    const std::string cannotOpen = "cannot open " + name_;
    struct stat old {};
    const bool exists = ::lstat(target_.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        Fail(errno, cannotOpen);
    if (exists && !S_ISREG(old.st_mode))
        Fail(FileRefusal::NotRegularFile, cannotOpen);
    // Its owner and permissions would pass to the new version, and another user's file
    // of 0666 would let that user rewrite it.
    if (exists && PlantedByAnother(FolderOf(target_), old))
        Fail(FileRefusal::ForeignFile, cannotOpen);
    if (exists && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(errno, cannotOpen);

    ForEachTemporaryName(target_, RemoveIfAbandoned);
    if (temporary == Temporary::Unnamed)
        fd_ = OpenUnnamed(FolderOf(target_));
    if (fd_ < 0) {
        temp_ = TakeFreshName(target_, [this](const fs::path& temp) {
            fd_ = CreateNewFile(temp, 0600);
            return fd_ >= 0;
        });
        if (temp_.empty())
            Fail(errno, cannotOpen);
        Register(temp_);
    }
    // Taken before the version can be seen by name, and held until it is in place.
    const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (::flock(fd_, LOCK_EX) != 0 || (exists && !KeepOwner(fd_, old)) || ::fchmod(fd_, mode) != 0) {
        const int error = errno;
        Discard();
        Fail(error, cannotOpen);
    }
}

FileReplacement::~FileReplacement() { Discard(); }

void FileReplacement::Discard()
{
    if (fd_ < 0)
        return;
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        Unregister(temp_);
        temp_.clear();
    }
    ::close(fd_);
    fd_ = -1;
}

void FileReplacement::Commit()
{
    const std::string cannotWrite = "cannot write to " + name_;
    if (!SyncFile(fd_))
        Fail(errno, cannotWrite);
    if (temp_.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        temp_ = TakeFreshName(target_, [&self](const fs::path& temp) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
        });
        if (temp_.empty())
            Fail(errno, cannotWrite);
        Register(temp_);
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        Fail(errno, cannotWrite);
    Unregister(temp_);
    temp_.clear();
    const int fd = fd_;
    fd_ = -1;
    if (!CloseFile(fd))
        Fail(errno, cannotWrite);
    SyncFolder(FolderOf(target_));
}

void RemoveTemporaryFilesOnSignals()
{
    struct sigaction action {};
    action.sa_handler = RemoveNamedVersionsAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

}  // namespace storage
