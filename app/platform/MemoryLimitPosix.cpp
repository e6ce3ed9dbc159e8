#include "app/platform/MemoryLimit.h"

#ifdef __linux__
#include <fstream>
#include <iterator>
#include <string>
#endif

std::optional<uint64_t> AvailableMemoryBytes()
{
#ifdef __linux__
    std::ifstream file("/proc/meminfo");
    const std::string meminfo{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return MemAvailableBytes(meminfo);
#else
    // No figure is read on the other systems: they have no limit.
    return std::nullopt;
#endif
}
