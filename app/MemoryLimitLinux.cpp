#include "MemoryLimit.h"

#include <fstream>
#include <iterator>
#include <string>

std::optional<uint64_t> AvailableMemoryBytes()
{
    std::ifstream file("/proc/meminfo");
    const std::string meminfo{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return MemAvailableBytes(meminfo);
}
