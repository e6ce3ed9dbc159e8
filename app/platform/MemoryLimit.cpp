#include "app/platform/MemoryLimit.h"

#include <charconv>
#include <limits>

std::optional<uint64_t> MemAvailableBytes(std::string_view meminfo)
{
    constexpr std::string_view kKey = "MemAvailable:";
    std::size_t at = meminfo.find(kKey);
    if (at == std::string_view::npos || (at > 0 && meminfo[at - 1] != '\n'))
        return std::nullopt;
    at = meminfo.find_first_not_of(' ', at + kKey.size());
    if (at == std::string_view::npos)
        return std::nullopt;
    uint64_t kibibytes = 0;
    const char* end = meminfo.data() + meminfo.size();
    const auto [next, error] = std::from_chars(meminfo.data() + at, end, kibibytes);
    if (error != std::errc() || std::string_view(next, end - next).substr(0, 3) != " kB")
        return std::nullopt;
    if (kibibytes > std::numeric_limits<uint64_t>::max() / 1024)
        return std::nullopt;
    return kibibytes * 1024;
}

uint64_t GenerationByteLimit()
{
    if (const auto available = AvailableMemoryBytes())
        return *available / 3 * 2;
    return std::numeric_limits<uint64_t>::max();
}
