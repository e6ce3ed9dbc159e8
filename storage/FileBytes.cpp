#include "storage/FileBytes.h"

#include <cerrno>
#include <cstdint>

#include "storage/FileCalls.h"
#include "storage/FileErrors.h"
#include "storage/FileReplacement.h"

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

// A setting file open for reading, with its size and permissions: a regular file, its
// links followed where they may be. -1 and the reason when it is none.
int OpenSettingFile(const std::string& path, std::uint64_t& size, unsigned& permissions, std::error_code& error)
{
    const ResolvedPath file = ResolveLinks(PathFromUtf8(path), error);
    if (!error && file.kind == PathKind::Other)
        error = FileRefusal::NotRegularFile;
    if (error)
        return -1;
    const int fd = OpenToRead(file.path, file.kind == PathKind::OpenFile);
    if (fd < 0) {
        error = LastError();
        return -1;
    }
    if (RegularFileFacts(fd, size, permissions))
        return fd;
    error = FileRefusal::NotRegularFile;
    CloseFile(fd);
    return -1;
}

// Hands every piece of the open file to `take` until the end, a read error, or an error
// that `take` returns.
template <class Take>
std::error_code ReadPieces(int fd, const Take& take)
{
    char buffer[4096];
    for (;;) {
        const std::ptrdiff_t got = ReadFromFd(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return LastError();
        if (got == 0)
            return {};
        if (const std::error_code error = take(buffer, static_cast<std::size_t>(got)))
            return error;
    }
}

// A setting file's bytes; what it is not, or a reason.
std::error_code ReadSettingFile(const std::string& path, std::string& bytes)
{
    std::error_code error;
    std::uint64_t size = 0;
    unsigned permissions = 0;
    const int fd = OpenSettingFile(path, size, permissions, error);
    if (fd < 0)
        return error;
    bytes.clear();
    // A file that grew past the limit meanwhile is refused all the same.
    error = size > kMaxSettingFileBytes
                ? make_error_code(FileRefusal::TooLarge)
                : ReadPieces(fd, [&bytes](const char* piece, std::size_t length) -> std::error_code {
                      if (bytes.size() + length > kMaxSettingFileBytes)
                          return FileRefusal::TooLarge;
                      bytes.append(piece, length);
                      return {};
                  });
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
    const std::error_code error = ReadSettingFile(path, bytes);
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

std::error_code KeepCopyOf(const std::string& path, const std::string& copy)
{
    std::error_code error;
    std::uint64_t size = 0;
    unsigned permissions = 0;
    const int from = OpenSettingFile(path, size, permissions, error);
    if (from < 0)
        return error;
    const fs::path name = PathFromUtf8(copy);
    std::error_code ignored;
    fs::remove(name, ignored);
    const int to = CreateNewFile(name, permissions & 0666);
    if (to < 0) {
        error = LastError();
        CloseFile(from);
        return error;
    }
    // Piece by piece: a file too large to be read as settings is kept whole all the same.
    error = ReadPieces(from, [to](const char* piece, std::size_t length) {
        return WriteAll(to, piece, length) ? std::error_code() : LastError();
    });
    CloseFile(from);
    if (!error && !SyncFile(to))
        error = LastError();
    if (!CloseFile(to) && !error)
        error = LastError();
    if (error)
        fs::remove(name, ignored);
    return error;
}

}  // namespace storage
