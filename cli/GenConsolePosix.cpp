#include "cli/GenConsole.h"

#include <csignal>

GenConsole::GenConsole(int argc, char** argv) : arguments_(argv, argv + argc)
{
    for (const std::string& argument : arguments_)
        argv_.push_back(argument.c_str());
    // A closed pipe and a file-size limit surface as write errors (EPIPE, EFBIG) instead of
    // killing the process, so the run ends with its status and leaves no temporary file.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

GenConsole::~GenConsole() = default;
