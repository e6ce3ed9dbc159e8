#include "app/platform/MemoryLimit.h"

#include <windows.h>

std::optional<uint64_t> AvailableMemoryBytes()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!::GlobalMemoryStatusEx(&status))
        return std::nullopt;
    return status.ullAvailPhys;
}
