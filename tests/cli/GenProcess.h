#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

// One finished run of kuiretto-gen.
struct GenResult {
    int exitCode = -1;  // -1 when it did not exit normally (killed by a signal)
    std::string out;
    std::string err;
};

// Where the child's standard output goes.
enum class GenStdout { File, ClosedPipe };

// Runs the executable named by KUIRETTO_GEN_PATH with `args`, capturing standard
// output and standard error through temporary files. With ClosedPipe the standard
// output is a pipe whose reading end is closed at once, and `out` stays empty. A
// file-size limit (RLIMIT_FSIZE, in bytes) makes the child's writes fail past it, as
// on a full disk.
GenResult RunGenProcess(const std::vector<std::string>& args, GenStdout stdoutKind = GenStdout::File,
                        std::optional<rlim_t> fileSizeLimit = std::nullopt);
