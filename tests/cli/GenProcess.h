#pragma once

#include <string>
#include <vector>

// One finished run of kuiretto-gen.
struct GenResult {
    int exitCode = -1;  // -1 when killed by a signal; on Windows, the status of a crash
    std::string out;
    std::string err;
};

// Where the child's standard output goes.
enum class GenStdout { File, ClosedPipe };

// Runs the executable named by KUIRETTO_GEN_PATH with `args` (UTF-8), capturing standard
// output and standard error through temporary files. With ClosedPipe the standard
// output is a pipe whose reading end is closed at once, and `out` stays empty. The child
// inherits the parent's limits, such as a lowered file-size limit.
GenResult RunGenProcess(const std::vector<std::string>& args, GenStdout stdoutKind = GenStdout::File);
