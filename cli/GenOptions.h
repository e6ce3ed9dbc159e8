#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

// What the command line asks for, as given; nothing here is checked beyond the
// option's own range.
struct GenOptions {
    int radix = 10;                     // 8, 10 or 16
    std::optional<std::string> start;   // as typed; absent: no start number entered
    int32_t count = 10;
    int32_t step = 1;
    std::string prefix;
    std::string suffix;
    int32_t padding = 0;                // 0 none, 1 spaces, 2 zeros
    int32_t digits = 0;
    std::optional<int32_t> subCount;    // present: sub-addresses on
    std::string subDelimiter = ".";
    bool subPadding = false;
    bool fixWidth = false;              // answer Yes to the width question
    bool preview = false;               // quiet mode
    bool cp932 = false;                 // output in code page 932 instead of UTF-8
    std::string output;                 // empty: standard output
};

// Declares every option of kuiretto-gen on `app`, bound to `options`.
void AddGenOptions(CLI::App& app, GenOptions& options);
