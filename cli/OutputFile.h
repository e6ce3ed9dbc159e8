#pragma once

#include <string>

// Where the list goes: standard output, or a file created or truncated on opening.
// Failures throw std::system_error naming the target.
class OutputFile {
public:
    // An empty path means standard output.
    explicit OutputFile(const std::string& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    int Fd() const { return fd_; }
    const std::string& Name() const { return name_; }

    // Closes a file and reports the error that closing can bring to light late.
    void Close();

private:
    int fd_;
    bool owned_;
    std::string name_;
};
