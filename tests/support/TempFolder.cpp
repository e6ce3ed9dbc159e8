#include "tests/support/TempFolder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "storage/FileBytes.h"

using storage::PathFromUtf8;

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("kuiretto-test-" + std::to_string(random()));
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string TempFolder::File(std::string_view name) const
{
    const std::u8string u8 = (path_ / fs::path(std::u8string(name.begin(), name.end()))).u8string();
    return std::string(u8.begin(), u8.end());
}

std::string FileContents(const std::string& path)
{
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(PathFromUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string FixturePath(std::string_view name) { return std::string(KUIRETTO_FIXTURES_DIR) + "/" + std::string(name); }

std::string Fixture(std::string_view name)
{
    const std::string path = FixturePath(name);
    if (!fs::exists(PathFromUtf8(path)))
        throw std::runtime_error("missing fixture " + path);
    return FileContents(path);
}
