#pragma once

#include <string>

// Where a generated list goes: standard output, or a FILE (kuiretto-gen's --output, the
// window's save). A regular FILE (or a new one) is written as a temporary file beside it
// that takes FILE's place on Commit only, so a failed or abandoned run leaves FILE as it
// was. A link is followed to the file it names,
// and a replaced FILE keeps its permissions and, where allowed, its owner (on Windows: its
// attributes and access rights; links are not followed there). A FILE that is no
// regular file (a device, a pipe) is written directly. Failures throw std::system_error
// naming the path as given. One implementation per platform (OutputFilePosix.cpp,
// OutputFileWindows.cpp).
class OutputFile {
public:
    // An empty path means standard output.
    explicit OutputFile(const std::string& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Removes a temporary file that was not committed.
    ~OutputFile();

    int Fd() const { return fd_; }
    const std::string& Name() const { return name_; }
    // True while the bytes go to a temporary file that is to replace FILE.
    bool ReplacesFile() const { return !temp_.empty(); }

    // Makes what was written the output: a temporary file is flushed to disk and renamed
    // over FILE, and the folder flushed where the platform can; a file written directly is
    // closed, which can bring a late error to light.
    void Commit();

private:
    int fd_;
    bool owned_;
    std::string name_;
    std::string target_;  // the file that FILE finally names
    std::string temp_;    // empty when writing directly
};
