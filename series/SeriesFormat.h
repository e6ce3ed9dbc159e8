#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the lines are laid out beyond what a setting holds: the command line's formats.
// The defaults write the list the window writes, byte for byte.
struct SeriesFormat {
    bool binary = false;         // numbers in radix 2, whatever the setting's radix
    bool lowercase = false;      // hexadecimal digits, sub-indexes' included, in lower case
    uint32_t subIndexBase = 10;  // sub-indexes in radix 10 or 16
    int32_t repeat = 1;          // every line written this many times in a row
    std::string lineEnd = "\r\n";
    // Present: the entries go on one line, separated by this text, and the line is
    // ended once by lineEnd. Every sub-address line is an entry.
    std::optional<std::string> join;

    // What ends every entry but the list's last: the join text, or the line end.
    std::string_view EntryEnd() const { return join ? std::string_view(*join) : std::string_view(lineEnd); }

    bool operator==(const SeriesFormat&) const = default;
};
