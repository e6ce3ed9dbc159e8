#pragma once

#include <iosfwd>

#include "cli/GenOptions.h"

// Exit codes of kuiretto-gen; --help lists them.
namespace GenExit {
constexpr int Ok = 0;          // the list was written, also one of no lines
constexpr int BadOptions = 1;  // the command line was refused, an unknown --preset too
constexpr int Refused = 2;     // the setting or a text of it cannot be generated
constexpr int FileError = 3;   // a settings, slot or presets file, the output file or standard
                               // output could not be read or written, or the presets file was
                               // refused (or the run failed otherwise)
}  // namespace GenExit

// Generates the list the options describe into standard output or --output, as
// the window's copy would put it on the clipboard, laid out by --preset; or, for
// --list-presets, prints the presets to `out`. Messages go to `err`; returns the exit
// code.
int RunGen(const GenOptions& options, std::ostream& out, std::ostream& err);
