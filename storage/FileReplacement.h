#pragma once

#include <filesystem>
#include <string>

namespace storage {

// A new version of a regular file, written aside in the same folder and put in the
// file's place only by Commit: a failed, abandoned or killed save leaves the old file
// whole. Both the setting files and the saved lists are replaced this way.
// - Where the system can (Linux), the new version has no name until it is complete, so
//   nothing of it outlives the process. Elsewhere it has a short hidden name of its own
//   beside the file (".kuiretto-", a mark of the file's name, a random part, ".tmp"),
//   whatever the length of the file's own name. The next save of the same file removes
//   such a name when the save that made it is gone, and RemoveTemporaryFilesOnSignals
//   removes it when the command line is interrupted.
// - A replaced file keeps its permissions and, where allowed, its owner (on Windows: its
//   attributes and access rights). A new one gets the permissions that the umask leaves.
// - An existing file that may not be written is refused, as opening it for writing would be,
//   and so is one that another user put in a shared folder (ResolvedPath::plantedByAnother).
// Failures throw std::system_error: "cannot open NAME" from the constructor, "cannot
// write to NAME" from Commit.
class FileReplacement {
public:
    enum class Temporary {
        Unnamed,  // without a name where the system can, else Named
        Named
    };

    // `target` is the file itself, its links already followed (ResolveLinks): a regular
    // file or nothing yet. `name` is the path as the user gave it, for the messages.
    FileReplacement(std::filesystem::path target, std::string name, Temporary temporary = Temporary::Unnamed);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // Discards what was not committed.
    ~FileReplacement();

    int Fd() const { return fd_; }

    // The new version flushed to the disk and put in the file's place, and the folder
    // flushed where the platform can.
    void Commit();

private:
    // Removes the new version and closes it.
    void Discard();

    std::filesystem::path target_;
    std::string name_;
    std::filesystem::path temp_;  // the new version's name; empty while it has none
    int fd_ = -1;
};

// On the command line: SIGINT, SIGTERM and SIGHUP remove the named new versions under
// way before the process ends as the signal would end it. Nothing on Windows, where the
// next save removes what an interrupted one left.
void RemoveTemporaryFilesOnSignals();

}  // namespace storage
