#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace storage {

// The folder a path names its last part in: "." for a bare name.
inline std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The kernel's protection of the folders that anyone may write and that are sticky
// (/tmp), applied whether its switches are on or not: what lies there and belongs neither
// to the user nor to the folder's owner may have been put there by anyone. The kernel
// then follows no such link (fs.protected_symlinks) and opens no such FIFO or regular
// file to create it (fs.protected_fifos, fs.protected_regular). Whether the entry with
// the facts `entry` in `folder` is one of those; so is one in a folder that cannot be
// looked at.
inline bool PlantedByAnother(const std::filesystem::path& folder, const struct stat& entry)
{
    struct stat facts {};
    if (::stat(folder.c_str(), &facts) != 0)
        return true;
    const bool shared = (facts.st_mode & S_ISVTX) && (facts.st_mode & S_IWOTH);
    return shared && entry.st_uid != ::geteuid() && entry.st_uid != facts.st_uid;
}

}  // namespace storage
