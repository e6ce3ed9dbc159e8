#include "storage/TemporaryNames.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace storage {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLead = ".kuiretto-";
constexpr std::string_view kEnd = ".tmp";

std::string Hex(std::uint64_t value, int digits)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

// FNV-1a: a stable mark of the name, the same in every run and on every platform.
std::uint64_t NameMark(const fs::path& target)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const unsigned char byte : target.filename().u8string()) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    return hash;
}

fs::path FolderOf(const fs::path& target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

}  // namespace

fs::path TemporaryNamePrefix(const fs::path& target)
{
    return FolderOf(target) / (std::string(kLead) + Hex(NameMark(target), 16) + "-");
}

fs::path NewTemporaryName(const fs::path& target)
{
    static std::mt19937_64 random{std::random_device{}()};
    fs::path name = TemporaryNamePrefix(target);
    name += Hex(random(), 8) + std::string(kEnd);
    return name;
}

void ForEachTemporaryName(const fs::path& target, const std::function<void(const fs::path&)>& visit)
{
    // As UTF-8: any other name of the folder may hold characters of any script.
    const std::u8string prefix = TemporaryNamePrefix(target).filename().u8string();
    const std::u8string end(kEnd.begin(), kEnd.end());
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(target), error), last; !error && entry != last;
         entry.increment(error)) {
        const std::u8string name = entry->path().filename().u8string();
        if (name.size() == prefix.size() + 8 + end.size() && name.starts_with(prefix) && name.ends_with(end))
            visit(entry->path());
    }
}

}  // namespace storage
