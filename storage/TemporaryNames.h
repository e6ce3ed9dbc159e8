#pragma once

#include <filesystem>
#include <functional>

namespace storage {

// The hidden names that new versions of a file take beside it while they are written
// (FileReplacement): ".kuiretto-", sixteen hexadecimal digits that mark the file's name,
// "-", eight random ones, ".tmp". Short and of one length, so that a file name of any
// legal length can be replaced.

// What the names of `target`'s new versions begin with, in its folder.
std::filesystem::path TemporaryNamePrefix(const std::filesystem::path& target);

// A fresh name for a new version of `target`.
std::filesystem::path NewTemporaryName(const std::filesystem::path& target);

// Calls `visit` with each entry of `target`'s folder that is named as a new version of it.
void ForEachTemporaryName(const std::filesystem::path& target,
                          const std::function<void(const std::filesystem::path&)>& visit);

}  // namespace storage
