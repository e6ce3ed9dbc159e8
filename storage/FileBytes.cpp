#include "FileBytes.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

fs::path PathFromUtf8(const std::string& path)
{
    return fs::path(std::u8string(path.begin(), path.end()));
}

namespace {

bool ReadAll(const fs::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    bytes.clear();
    char buffer[4096];
    while (in) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    return in.eof() && !in.bad();
}

// The few calls that put a new file on the disk for good. A new file only: whatever
// already has the name (a link included) makes the opening fail.
#if defined(_WIN32)
int CreateNew(const fs::path& path)
{
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long WriteSome(int fd, const char* data, std::size_t size)
{
    constexpr std::size_t kMaxChunk = 1u << 30;
    return _write(fd, data, static_cast<unsigned>(size < kMaxChunk ? size : kMaxChunk));
}
bool SyncFile(int fd) { return _commit(fd) == 0; }
bool CloseFile(int fd) { return _close(fd) == 0; }
// A folder cannot be opened for flushing here; the rename rests on the file's own flush.
void SyncFolder(const fs::path&) {}
#else
int CreateNew(const fs::path& path) { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }
long WriteSome(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }
bool SyncFile(int fd) { return ::fsync(fd) == 0; }
bool CloseFile(int fd) { return ::close(fd) == 0; }
// The rename is a change of the folder: until the folder is flushed a power loss can undo it.
void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
#endif

// All of `bytes` into a new file, flushed to the disk before it is closed.
bool WriteNewFile(const fs::path& path, std::string_view bytes)
{
    const int fd = CreateNew(path);
    if (fd < 0)
        return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const long written = WriteSome(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        if (ok)
            done += static_cast<std::size_t>(written);
    }
    ok = ok && SyncFile(fd);
    return CloseFile(fd) && ok;
}

// Writes through a link to the file it names, so that the link stays.
fs::path ResolvedTarget(const fs::path& path)
{
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        fs::path resolved = fs::canonical(path, ec);
        if (!ec)
            return resolved;
    }
    return path;
}

bool WriteAndReplace(const fs::path& target, std::string_view bytes)
{
    std::error_code ec;
    fs::path temp = target;
    temp += ".kuiretto-tmp";
    // Left by a save that was killed: it goes first, itself and not what a link names.
    fs::remove(temp, ec);

    const bool exists = fs::exists(target, ec);
    if (exists && !std::ofstream(target, std::ios::binary | std::ios::app))
        return false;
    if (!WriteNewFile(temp, bytes)) {
        fs::remove(temp, ec);
        return false;
    }
    if (exists) {
        const fs::file_status old = fs::status(target, ec);
        if (!ec)
            fs::permissions(temp, old.permissions(), ec);
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes, MessageSink& sink)
{
    if (ReadAll(PathFromUtf8(path), bytes))
        return true;
    sink.ShowMessage("ﾌｧｲﾙを開けません。(読出し)\n -> " + path);
    return false;
}

int SaveFileBytes(const std::string& path, const std::optional<std::string>& bytes, MessageSink& sink)
{
    if (bytes && WriteAndReplace(ResolvedTarget(PathFromUtf8(path)), *bytes))
        return 1;
    sink.ShowMessage("ﾌｧｲﾙを開けません。(保存)\n -> " + path);
    return -1;
}

bool CopyFileBytes(const std::string& from, const std::string& to)
{
    std::string bytes;
    return ReadAll(PathFromUtf8(from), bytes) && WriteAndReplace(ResolvedTarget(PathFromUtf8(to)), bytes);
}
