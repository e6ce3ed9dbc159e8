#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "MessageSink.h"

// Whole-file reading and writing for the setting files. Paths are UTF-8 on every
// platform.
std::filesystem::path PathFromUtf8(const std::string& path);

// Reads the whole file. When it cannot be opened or read, shows
// "ﾌｧｲﾙを開けません。(読出し)\n -> " and the path, and returns false.
bool ReadFileBytes(const std::string& path, std::string& bytes, MessageSink& sink);

// "ﾌｧｲﾙを開けません。(保存)\n -> " and the path: what the user is told when a file
// cannot be saved.
std::string SaveFailureMessage(const std::string& path);

// Replaces the file's contents by `bytes` and returns 1. The bytes go to a temporary
// file in the same folder, which is flushed to the disk and renamed over the old file
// only when all of it was written, and the folder is flushed after the rename: a full
// disk, a vanished folder or a power loss leaves the old file or the new one, whole. A
// temporary file left by a save that was killed is removed first. An existing file that
// may not be written is refused, as opening it for writing would be.
// On any failure, and when there are no bytes (the formatter met a text that code page
// 932 lacks), shows SaveFailureMessage and returns -1.
int SaveFileBytes(const std::string& path, const std::optional<std::string>& bytes, MessageSink& sink);

// Copies the file's bytes to `to`, replacing an older copy the way SaveFileBytes replaces
// a file. False, without a message, when the file cannot be read or the copy written.
bool CopyFileBytes(const std::string& from, const std::string& to);
