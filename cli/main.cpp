#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/GenConsole.h"
#include "cli/GenOptions.h"
#include "cli/GenRun.h"
#include "storage/FileReplacement.h"

// Only a lack of memory throws beyond the parser, and then the runtime's abort is the answer.
int main(int argc, char** argv)  // NOLINT(bugprone-exception-escape)
{
    const GenConsole console(argc, argv);
    // Ctrl+C, a closed terminal or a kill leaves no half-written list behind.
    storage::RemoveTemporaryFilesOnSignals();
    CLI::App app("kuiretto-gen", "kuiretto-gen");
    GenOptions options;
    AddGenOptions(app, options);
    try {
        ParseGenOptions(app, console.Argc(), console.Argv());
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? GenExit::Ok : GenExit::BadOptions;
    }
    return RunGen(options, std::cout, std::cerr);
}
