#pragma once

#include <iosfwd>

#include "cli/GenOptions.h"

// Exit codes of kuiretto-gen; --help lists them.
namespace GenExit {
constexpr int Ok = 0;          // the list was written, also one of no lines
constexpr int BadOptions = 1;  // the command line was refused
constexpr int Refused = 2;     // the setting or a text of it cannot be generated
constexpr int FileError = 3;   // a settings or slot file, the output file or standard output
                               // could not be read or written (or the run failed otherwise)
}  // namespace GenExit

// Generates the list the options describe into standard output or --output, as
// the window's copy would put it on the clipboard. Messages go to `err`; returns
// the exit code.
int RunGen(const GenOptions& options, std::ostream& err);
