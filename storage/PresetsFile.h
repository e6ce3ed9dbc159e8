#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "storage/ListPreset.h"
#include "storage/MessageReceiver.h"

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

// Why a preset could not be written so that ReadPresets reads it back as it is, or empty:
// a name that is no preset name, a built-in one's or an earlier preset's; a text that is
// not UTF-8, holds a line break or begins with a blank; a template or a text whose
// escapes cannot be read; columns below 1; a line end other than CR LF and LF.
std::string UnwritablePreset(const std::vector<ListPreset>& presets);

// The file of the presets, which ReadPresets reads back as they are: "[name]", then a
// line for each part a preset has, in the order above, with LF line ends and a blank line
// between presets; nothing for a preset UnwritablePreset refuses. A file written anew
// keeps no comment or line of the user's from the one it replaces.
std::optional<std::string> FormatPresetsFile(const std::vector<ListPreset>& presets);

// Writes the file through FileBytes, replacing it whole (its folder must exist). Returns
// 1, or -1 after showing the refusal of UnwritablePreset or the save message and the path.
int SavePresetsFile(const std::string& path, const std::vector<ListPreset>& presets, MessageReceiver& messages);

// The user's presets file: presets.txt in the user's configuration folder, beside the
// window's own settings there (UserConfigFolder); empty where there is no such folder.
std::string UserPresetsFilePath();

}  // namespace storage
