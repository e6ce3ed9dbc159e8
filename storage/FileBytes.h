#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "storage/MessageReceiver.h"

namespace storage {

// Whole-file reading and writing for the setting files. Paths are UTF-8 on every
// platform. A link is followed only where it may be (ResolveLinks).
std::filesystem::path PathFromUtf8(const std::string& path);

// Reads the whole file. What is not a regular file (a FIFO, a device, a folder) and a
// file larger than kMaxSettingFileBytes are refused unread. When the file cannot be
// read, shows "ﾌｧｲﾙを開けません。(読出し)\n -> ", the path and a line with the reason,
// and returns false.
bool ReadFileBytes(const std::string& path, std::string& bytes, MessageReceiver& messages);

// "ﾌｧｲﾙを開けません。(保存)\n -> " and the path: what the user is told when a file
// cannot be saved; with a reason, that on a line of its own below.
std::string SaveFailureMessage(const std::string& path);
std::string SaveFailureMessage(const std::string& path, const std::error_code& reason);

// Replaces the file's contents by `bytes` and returns 1. The bytes go to a new version
// of the file (FileReplacement), which takes its place only when all of it was written:
// a full disk, a vanished folder or a power loss leaves the old file or the new one,
// whole. Something that is not a regular file is not replaced.
// On any failure, and when there are no bytes (the formatter met a text that code page
// 932 lacks), shows SaveFailureMessage and returns -1.
int SaveFileBytes(const std::string& path, const std::optional<std::string>& bytes, MessageReceiver& messages);

// Keeps a copy of the file's bytes as `copy`, a new file (whatever had that name, an
// older copy or a link, goes first) with no more permissions than the file has, whatever
// its size. Without a message: the reason when the file cannot be read or the copy
// written, which leaves no copy.
std::error_code KeepCopyOf(const std::string& path, const std::string& copy);

}  // namespace storage
