#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "storage/ListPreset.h"

namespace storage {

// The user's own presets, a plain-text file in UTF-8 (a BOM before it is skipped), its
// lines ended by LF or CR LF:
//
//   # Blank lines and lines whose first character other than a blank is # are skipped.
//   [name]                 begins a preset: letters, digits, '-', '_' and '.'
//   about = text           one line of what it is for, shown by --list-presets
//   header = text          a header line; given again, a line more, in order
//   template = text        as --template takes it
//   columns = N            1 to 2147483647
//   join = text            as --join takes it
//   encoding = utf-8       or utf-8-bom, utf-16le, cp932
//   eol = crlf             or lf
//
// Each key once in a preset but header, all of them optional. The key and the '=' may
// have blanks around them; the value begins at the first character after them that is
// not a blank and runs to the end of the line, blanks at its end included. Texts take
// the template's escapes ("\t", "\\"); a template is read as --template reads it. No
// preset may bear the name of another, nor of a built-in one.
struct PresetsFault {
    std::size_t line;  // from 1
    std::string message;

    bool operator==(const PresetsFault&) const = default;
};
using PresetsRead = std::variant<std::vector<ListPreset>, PresetsFault>;

// Whether a preset may bear the name: letters, digits, '-', '_' and '.', at least one.
bool IsPresetName(std::string_view name);

// The presets of the file's bytes, in the file's order, or the first line at fault.
PresetsRead ReadPresets(std::string_view bytes);

// The user's presets file: presets.txt in the user's configuration folder, beside the
// window's own settings there (UserConfigFolder); empty where there is no such folder.
std::string UserPresetsFilePath();

}  // namespace storage
