#pragma once

#include <string>
#include <string_view>

#include "series/SeriesSetting.h"

namespace storage {

// The name to suggest for a file of the list `setting` describes: its first and its
// last value as the list writes them, joined by "-", then "." and `extension`
// ("D000-D099.txt"; a list of one value: "D000.txt"). Blank padding is left out, as
// are blanks and dots at the end of the name before its extension; a character that
// Windows or Linux keeps out of a file name (\ / : * ? " < > | and the control
// characters) is written as "_", and a name that Windows keeps for a device ("CON",
// "COM1.0") gets a "_" in front. Empty when the list has no value, when nothing is left of
// the name, or when it would be longer than a file system takes (255 bytes).
std::string SuggestedListFileName(const series::SERIES_SETTING& setting, std::string_view extension);

}  // namespace storage
