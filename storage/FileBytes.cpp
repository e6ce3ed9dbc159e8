/*
 * Loads, saves and copies whole setting files, resolving links before a file is opened or
 * replaced. Loading and copying share ReadSettingFile, while saving goes through Replace. Failures
 * travel as error codes or std::system_error until a public function turns them into a message or
 * a plain result.
 */
#include "FileBytes.h"

#include <cerrno>
#include <cstdint>

#include "FileCalls.h"
#include "FileErrors.h"
#include "FileReplacement.h"

namespace storage {

namespace fs = std::filesystem;

fs::path PathFromUtf8(const std::string& path)
{
    // The char8_t string makes the path decode as UTF-8; a plain char string would be read in the
    // platform's narrow encoding.
    return fs::path(std::u8string(path.begin(), path.end()));
}

namespace {

std::error_code LastError()
{
    // Call it straight after the failed call, before another one can overwrite errno.
    return {errno, std::generic_category()};
}

// A setting file's bytes and permissions; what it is not, or a reason.
std::error_code ReadSettingFile(const std::string& path, std::string& bytes, unsigned& permissions)
{
    std::error_code error;
    const ResolvedPath file = ResolveLinks(PathFromUtf8(path), error);
    if (!error && file.kind == PathKind::Other)
        error = FileRefusal::NotRegularFile;
    if (error)
        return error;
    const int fd = OpenToRead(file.path, file.kind == PathKind::OpenFile);
    if (fd < 0)
        return LastError();
    // Type and size are taken from the open descriptor, so a file swapped in after the links were
    // resolved is still tested.
    std::uint64_t size = 0;
    if (!RegularFileFacts(fd, size, permissions))
        error = FileRefusal::NotRegularFile;
    else if (size > kMaxSettingFileBytes)
        error = FileRefusal::TooLarge;
    bytes.clear();
    // Up to one byte over the limit: a file that grew meanwhile is refused all the same.
    char buffer[4096];
    // An error found above skips the loop, so a refused file stays unread but still reaches
    // CloseFile.
    while (!error) {
        const std::ptrdiff_t got = ReadFromFd(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = LastError();
        else if (got == 0)
            break;
        else if (bytes.size() + static_cast<std::size_t>(got) > kMaxSettingFileBytes)
            error = FileRefusal::TooLarge;
        else
            bytes.append(buffer, static_cast<std::size_t>(got));
    }
    CloseFile(fd);
    return error;
}

void Replace(const std::string& path, const std::string& bytes)
{
    std::error_code error;
    const ResolvedPath file = ResolveLinks(PathFromUtf8(path), error);
    // A missing file is accepted, so a first save can create it. PathKind::OpenFile, which reading
    // accepts, is refused here.
    if (!error && file.kind != PathKind::Regular && file.kind != PathKind::Missing)
        error = FileRefusal::NotRegularFile;
    if (error)
        throw std::system_error(error, "cannot open " + path);
    FileReplacement replacement(file.path, path);
    if (!WriteAll(replacement.Fd(), bytes.data(), bytes.size()))
        throw std::system_error(LastError(), "cannot write to " + path);
    replacement.Commit();
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes, MessageReceiver& messages)
{
    unsigned permissions = 0;
    const std::error_code error = ReadSettingFile(path, bytes, permissions);
    if (!error)
        return true;
    messages.ShowMessage("ﾌｧｲﾙを開けません。(読出し)\n -> " + path + "\n" + ReasonText(error));
    return false;
}

std::string SaveFailureMessage(const std::string& path) { return "ﾌｧｲﾙを開けません。(保存)\n -> " + path; }

std::string SaveFailureMessage(const std::string& path, const std::error_code& reason)
{
    return SaveFailureMessage(path) + "\n" + ReasonText(reason);
}

int SaveFileBytes(const std::string& path, const std::optional<std::string>& bytes, MessageReceiver& messages)
{
    if (!bytes) {
        messages.ShowMessage(SaveFailureMessage(path));
        return -1;
    }
    try {
        Replace(path, *bytes);
        return 1;
    } catch (const std::system_error& e) {
        messages.ShowMessage(SaveFailureMessage(path, e.code()));
        return -1;
    }
}

bool KeepCopyOf(const std::string& path, const std::string& copy)
{
    std::string bytes;
    unsigned permissions = 0;
    // The source is read before the old copy is removed, so an unreadable source leaves the
    // earlier copy in place.
    if (ReadSettingFile(path, bytes, permissions))
        return false;
    const fs::path name = PathFromUtf8(copy);
    std::error_code ignored;
    fs::remove(name, ignored);
    // The mask keeps only read and write bits: 0755 becomes 0644.
    const int fd = CreateNewFile(name, permissions & 0666);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && SyncFile(fd);
    // CloseFile stands first so that the descriptor is closed even after a failed write; a failed
    // close also counts as a failed copy.
    if (CloseFile(fd) && written)
        return true;
    fs::remove(name, ignored);
    return false;
}

}  // namespace storage
