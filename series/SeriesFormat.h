#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "series/LineTemplate.h"

namespace series {

// How the lines are laid out beyond what a setting holds: the command line's formats.
// The defaults write the list the window writes, byte for byte.
struct SeriesFormat {
    bool binary = false;         // numbers in radix 2, whatever the setting's radix
    bool lowercase = false;      // hexadecimal digits, sub-indexes' included, in lower case
    uint32_t subIndexBase = 10;  // sub-indexes in radix 8, 10 or 16
    int32_t subStart = 0;        // the first sub-index; the last is subStart + SubAdd_Count - 1
    int32_t repeat = 1;          // every line written this many times in a row
    std::string lineEnd = "\r\n";
    // Present: the entries are joined by this text, `columns` of them on each line (all
    // of them for 0), and every line is ended by lineEnd. Every sub-address line is an entry.
    std::optional<std::string> join;
    int32_t columns = 0;
    // Present: every entry is written through it; none: the entry alone.
    std::optional<LineTemplate> lineTemplate;
    // The lines before the list, in order, each ended by lineEnd, when the list has lines.
    std::vector<std::string> header;
    // The texts of the setting and of this format are code page 932 bytes: where a shown
    // line is cut, it ends before a whole character of that code page, and the mark is
    // written in it.
    bool cp932 = false;

    bool operator==(const SeriesFormat&) const = default;
};

}  // namespace series
