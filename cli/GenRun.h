#pragma once

#include <iosfwd>

#include "GenOptions.h"

// Exit codes of kuiretto-gen.
namespace GenExit {
constexpr int Ok = 0;
constexpr int BadOptions = 1;  // CLI11 refused the command line
constexpr int Refused = 2;     // the setting or a text of it cannot be generated
constexpr int Failed = 3;      // output could not be opened or written, or another error
}  // namespace GenExit

// Generates the list the options describe into standard output or --output, as
// the window's copy would put it on the clipboard. Messages go to `err`; returns
// the exit code.
int RunGen(const GenOptions& options, std::ostream& err);
