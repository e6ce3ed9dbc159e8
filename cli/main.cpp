#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "GenOptions.h"
#include "GenRun.h"

int main(int argc, char** argv)
{
    // A closed pipe and a file-size limit surface as write errors (EPIPE, EFBIG) instead of
    // killing the process, so the run ends with its status and leaves no temporary file.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    CLI::App app("kuiretto-gen", "kuiretto-gen");
    GenOptions options;
    AddGenOptions(app, options);
    try {
        ParseGenOptions(app, argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? GenExit::Ok : GenExit::BadOptions;
    }
    return RunGen(options, std::cerr);
}
