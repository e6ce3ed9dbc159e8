#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The most bytes one generated list may take: two thirds of the memory the
// system can still hand out, leaving room for the preview's line index, the
// list already on show and the rest of the program. Asking for more would drive
// Linux into its OOM killer instead of failing. Where the system does not say,
// there is no limit and a failed allocation is the limit.
uint64_t GenerationByteLimit();

// The memory the system can still hand out without swapping, in bytes, where it says:
// MemAvailable on Linux, the available physical memory on Windows; none elsewhere.
std::optional<uint64_t> AvailableMemoryBytes();

// The MemAvailable figure of a /proc/meminfo text, in bytes.
std::optional<uint64_t> MemAvailableBytes(std::string_view meminfo);
