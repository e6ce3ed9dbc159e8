#include "FileBytes.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "FileCalls.h"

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

// All of `bytes` into a new file, flushed to the disk before it is closed.
bool WriteNewFile(const fs::path& path, std::string_view bytes)
{
    const int fd = CreateNewFile(path);
    if (fd < 0)
        return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const std::ptrdiff_t written = WriteToFd(fd, bytes.data() + done, bytes.size() - done);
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

std::string SaveFailureMessage(const std::string& path) { return "ﾌｧｲﾙを開けません。(保存)\n -> " + path; }

int SaveFileBytes(const std::string& path, const std::optional<std::string>& bytes, MessageSink& sink)
{
    if (bytes && WriteAndReplace(ResolvedTarget(PathFromUtf8(path)), *bytes))
        return 1;
    sink.ShowMessage(SaveFailureMessage(path));
    return -1;
}

bool CopyFileBytes(const std::string& from, const std::string& to)
{
    std::string bytes;
    return ReadAll(PathFromUtf8(from), bytes) && WriteAndReplace(ResolvedTarget(PathFromUtf8(to)), bytes);
}
