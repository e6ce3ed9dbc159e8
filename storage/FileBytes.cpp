#include "FileBytes.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

fs::path PathFromUtf8(const std::string& path)
{
    return fs::path(std::u8string(path.begin(), path.end()));
}

bool ReadFileBytes(const std::string& path, std::string& bytes, MessageSink& sink)
{
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    bytes.clear();
    char buffer[4096];
    while (in) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (!in.eof() || in.bad()) {
        sink.ShowMessage("ﾌｧｲﾙを開けません。(読出し)\n -> " + path);
        return false;
    }
    return true;
}

namespace {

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
    const bool exists = fs::exists(target, ec);
    if (exists && !std::ofstream(target, std::ios::binary | std::ios::app))
        return false;

    fs::path temp = target;
    temp += ".kuiretto-tmp";
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out.fail()) {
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
    return true;
}

}  // namespace

int SaveFileBytes(const std::string& path, const std::optional<std::string>& bytes, MessageSink& sink)
{
    if (bytes && WriteAndReplace(ResolvedTarget(PathFromUtf8(path)), *bytes))
        return 1;
    sink.ShowMessage("ﾌｧｲﾙを開けません。(保存)\n -> " + path);
    return -1;
}
