#pragma once

#include <string>
#include <vector>

// The process's side of a run, set up for as long as it lives: the arguments as UTF-8,
// standard output and error that take the bytes as they are given, and a closed pipe or
// a full disk that surfaces as a failed write (EPIPE, ENOSPC, EFBIG) rather than ending
// the process. What it changes in the console is put back when it goes.
class GenConsole {
public:
    GenConsole(int argc, char** argv);
    ~GenConsole();
    GenConsole(const GenConsole&) = delete;
    GenConsole& operator=(const GenConsole&) = delete;

    // The arguments as argc and argv, the program's name first.
    int Argc() const { return static_cast<int>(argv_.size()); }
    const char* const* Argv() const { return argv_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<const char*> argv_;
    [[maybe_unused]] unsigned int restoredOutputCodePage_ = 0;  // Windows only: the console's own, to put back; 0 for none
};
