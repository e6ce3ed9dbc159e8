#pragma once

#include <string>
#include <system_error>

namespace storage {

// Why a file was refused before the system was even asked, as error codes of their own
// beside the system's errno values.
enum class FileRefusal {
    NotRegularFile = 1,  // a FIFO, a device or a folder where a setting file should be
    TooLarge,            // larger than any setting file can be (kMaxSettingFileBytes)
    ForeignLink,         // a link another user put in a folder that others may write
    ForeignFile,         // a FIFO or file another user put there, where a new one would go
    Replaced,            // something else took the place of what was checked before it was opened
};

const std::error_category& FileRefusalCategory();
std::error_code make_error_code(FileRefusal refusal);

// Far above any real setting or slot file (a few hundred bytes, a few kilobytes), far
// below what would take a reader long or fill memory.
inline constexpr std::size_t kMaxSettingFileBytes = std::size_t{1} << 20;

// The reason in the window's words, for the line under "ﾌｧｲﾙを開けません。": a full
// disk, a refused access and the like, or the system's own text for a rarer error.
std::string ReasonText(const std::error_code& error);

}  // namespace storage

template <>
struct std::is_error_code_enum<storage::FileRefusal> : std::true_type {};
