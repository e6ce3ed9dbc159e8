#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/ListEncoding.h"

namespace storage {

// A list laid out for a program that imports it: the parts of the layout a preset sets,
// the texts as a presets file writes them (the template's escapes unread, "\t" for a tab,
// the join text's too); a part left out is left to the options.
struct ListPreset {
    std::string name;
    std::string about;                        // one line of what it is for
    std::vector<std::string> header;          // --header, a line each, in order
    std::optional<std::string> templateText;  // --template
    std::optional<int32_t> columns;           // --columns
    std::optional<std::string> join;          // --join
    std::optional<ListEncoding> encoding;     // --encoding
    std::optional<std::string> lineEnd;       // --eol: "\r\n" or "\n"

    bool operator==(const ListPreset&) const = default;
};

// The presets built in, each following a published description of its program's import.
const std::vector<ListPreset>& BuiltInPresets();

}  // namespace storage
