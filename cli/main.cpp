#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "GenOptions.h"
#include "GenRun.h"

int main(int argc, char** argv)
{
    // A closed pipe must surface as a write error, not end the process silently.
    std::signal(SIGPIPE, SIG_IGN);

    CLI::App app("kuiretto-gen", "kuiretto-gen");
    GenOptions options;
    AddGenOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? GenExit::Ok : GenExit::BadOptions;
    }
    return RunGen(options, std::cerr);
}
