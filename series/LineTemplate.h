#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "series/NumberText.h"

namespace series {

// A text that a template or a header does not read: the message quotes the part at fault.
class TemplateError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// What each entry of a list is written as, read once from a text such as
// "Tag{n:03}\t{entry}\t{value:04X}" into the pieces that every line is assembled from.
//
// Fields in braces: {entry} the entry as the list writes it (prefix, number, sub-address,
// suffix); {number} the padded number; {sub} the sub-index; {value}, {n} and {i} the
// value, the entry's place in the list from 1 and from 0, each with an optional format
// [0][width][type], type one of d x X o b (decimal, hexadecimal, octal, binary; a
// negative value as its 32-bit pattern but in decimal) or A a (letters: 1 is A, 27 is
// AA; {i} in letters is {n}'s). "{{" and "}}" are braces, "\t" a tab, "\\" a backslash.
struct LineTemplate {
    enum class Field : uint8_t { Text, Entry, Number, Sub, Value, Count };
    struct Piece {
        Field field = Field::Text;
        std::string text;   // Text: the characters
        uint32_t slot = 0;  // Value: the index in `values`; Count: in `counts`

        bool operator==(const Piece&) const = default;
    };
    // A count in one style: every entry's place in the list plus `first`.
    struct CountField {
        NumberStyle style;
        uint64_t first = 0;

        bool operator==(const CountField&) const = default;
    };

    std::vector<Piece> pieces;        // neighbouring texts joined into one
    std::vector<NumberStyle> values;  // the styles the value is written in, each once
    std::vector<CountField> counts;   // the counts written, each once

    // The template of the list without one: the entry alone.
    static LineTemplate EntryAlone();
    // How many pieces of a line are `field` (of `slot`, for values and counts).
    int32_t Uses(Field field, uint32_t slot = 0) const;

    bool operator==(const LineTemplate&) const = default;
};

// Reads a template. Throws TemplateError for an unknown field, a bad format, a format on a
// field that takes none, an unbalanced brace or a backslash other than "\t" and "\\".
LineTemplate ParseLineTemplate(std::string_view text);

// A text with the template's escapes ("\t", "\\") but no fields, such as a header line:
// braces are characters. Throws TemplateError for any other backslash.
std::string ReadEscapes(std::string_view text);

}  // namespace series
