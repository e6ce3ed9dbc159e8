#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "series/SeriesFormat.h"
#include "storage/ListEncoding.h"
#include "storage/ListPreset.h"

namespace storage {

// The options of a list beyond the fourteen screen values: what the window's third area
// shows, setting.dat and slot files keep after their known lines, and kuiretto-gen takes
// from --settings and --slots. Texts as the user types them: the template and the header
// lines with their escapes unread ("\t"), the join text read (a real tab).
struct ListOptions {
    bool binary = false;                   // numbers in radix 2 whatever the radix
    bool lowercase = false;                // hexadecimal digits a-f
    int32_t subRadix = 10;                 // 8, 10 or 16
    int32_t subStart = 0;                  // the first sub-index
    int32_t repeat = 1;                    // every line this many times
    bool useEnd = false;                   // the end value in place of the count
    std::string endText;                   // as typed, read in the radix as the start is
    std::string templateText;              // empty: no template
    std::vector<std::string> header;       // the lines, in order
    int32_t columns = 0;                   // entries on each line; 0: one, or all when joined
    std::optional<std::string> join;       // none: a tab between columns, no joining
    std::string preset;                    // the preset last chosen, for the window to show
    std::optional<ListEncoding> encoding;  // of a saved list; none: the program's default
    bool lfLineEnds = false;               // LF in place of CR LF

    bool operator==(const ListOptions&) const = default;
};

// How the options lay the lines out, the one mapping of the window and kuiretto-gen:
// radix 2, lower case, the sub-indexes' radix and start, repeat, the line end, the join
// text (a tab when there are columns but no join text) and the columns, the template
// read, the header lines with their escapes read. The texts stay UTF-8 (cp932 false).
// Throws series::TemplateError for a template or a header line that cannot be read.
series::SeriesFormat FormatOf(const ListOptions& options);

// The options with the parts a preset sets replaced by the preset's (a part the preset
// leaves out becomes the default: no header, no template, one column, no join text, the
// program's encoding, CR LF), and `preset` its name. The join text's escapes are read;
// throws series::TemplateError for one that cannot be read.
ListOptions WithPreset(ListOptions options, const ListPreset& preset);

// The parts of the options a preset keeps, as a preset named `name` (a part at its
// default is left out); the join text written with the template's escapes.
ListPreset PresetOf(const ListOptions& options, std::string name, std::string about);

}  // namespace storage
