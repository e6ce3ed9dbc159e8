#pragma once

#include <optional>
#include <string>

#include "storage/FileReplacement.h"

namespace storage {

// Where a generated list goes: standard output, or a FILE (kuiretto-gen's --output, the
// window's save). A regular FILE (or a new one) gets a new version that takes its place
// on Commit only (FileReplacement), so a failed or abandoned run leaves FILE as it was;
// a link is followed to the file it names where it may be (ResolveLinks). A FILE that is
// no regular file (a device, a pipe, /dev/stdout) is written directly, as it was found
// (OpenToOverwrite). A FIFO or file that another user put in a shared folder is refused.
// Failures throw std::system_error naming the path as given.
class OutputFile {
public:
    // An empty path means standard output.
    explicit OutputFile(const std::string& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    int Fd() const { return fd_; }
    const std::string& Name() const { return name_; }
    // True while the bytes go to a new version that is to replace FILE.
    bool ReplacesFile() const { return replacement_.has_value(); }

    // Makes what was written the output: the new version takes FILE's place; a file
    // written directly is closed, which can bring a late error to light.
    void Commit();

private:
    int fd_;
    bool ownsFd_;  // a file written directly, closed here
    std::string name_;
    std::optional<FileReplacement> replacement_;
};

}  // namespace storage
