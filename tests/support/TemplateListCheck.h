#pragma once

#include <string>
#include <string_view>

// Reads any bytes as a setting, a format and, in the bytes after them, a line template,
// writes the list through the generator and compares it with the list assembled line
// by line: the total announced with the bytes written, and every byte. Lists reach
// past the output buffer several times; a text that is no template is refused before
// anything is written. Returns the first thing that does not hold, or the empty text.
std::string CheckTemplateList(std::string_view bytes);
