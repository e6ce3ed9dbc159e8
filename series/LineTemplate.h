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
// value, the entry's place in the list from 1 and from 0. The last three may add,
// subtract and multiply by integer constants (decimal or 0x hexadecimal, * before + and
// -): {value+40001}, {i*16+0x100}; and take an optional format [0][width][type], type one
// of d x X o b (decimal, hexadecimal, octal, binary; a negative value as its 32-bit
// pattern but in decimal) or A a (letters: 1 is A, 27 is AA; a plain {i} in letters is
// {n}'s). A format that begins with q writes the field in double quotes, an inner quote
// doubled, as a CSV field: {entry:q}, {value+1:q04X}. "{{" and "}}" are braces, "\t" a
// tab, "\\" a backslash.
struct LineTemplate {
    enum class Field : uint8_t { Text, Entry, Number, Sub, Value, Count };
    struct Piece {
        Field field = Field::Text;
        std::string text;     // Text: the characters
        uint32_t slot = 0;    // Value: the index in `values`; Count: in `counts`
        bool quoted = false;  // Entry: in double quotes, its own quotes doubled

        bool operator==(const Piece&) const = default;
    };
    // The value in one style, times `scale` plus `offset`. Computed modulo 2^32 as the
    // values are; CheckFieldResults refuses a list where that differs from the result.
    struct ValueField {
        NumberStyle style;
        int64_t scale = 1;
        int64_t offset = 0;
        std::string source;  // the field as the template wrote it, for messages

        // The result for `value`, and how far it moves for a step of `step`, modulo 2^32.
        int32_t Of(int32_t value) const
        {
            return static_cast<int32_t>(static_cast<uint32_t>(value) * static_cast<uint32_t>(scale) +
                                        static_cast<uint32_t>(offset));
        }
        int32_t StepOf(int32_t step) const
        {
            return static_cast<int32_t>(static_cast<uint32_t>(step) * static_cast<uint32_t>(scale));
        }
        bool operator==(const ValueField& other) const
        {
            return style == other.style && scale == other.scale && offset == other.offset;
        }
    };
    // A count in one style: `first` for the list's first entry, `scale` more at every entry.
    struct CountField {
        NumberStyle style;
        uint64_t first = 0;
        uint64_t scale = 1;
        std::string source;  // the field as the template wrote it, for messages

        uint64_t At(uint64_t entry) const { return first + scale * entry; }
        bool operator==(const CountField& other) const
        {
            return style == other.style && first == other.first && scale == other.scale;
        }
    };

    std::vector<Piece> pieces;        // neighbouring texts joined into one
    std::vector<ValueField> values;   // the value fields written, each once
    std::vector<CountField> counts;   // the counts written, each once

    // The template of the list without one: the entry alone.
    static LineTemplate EntryAlone();
    // How many pieces of a line are `field` (of `slot`, for values and counts).
    int32_t Uses(Field field, uint32_t slot = 0) const;

    bool operator==(const LineTemplate&) const = default;
};

// Reads a template. Throws TemplateError for an unknown field, bad arithmetic, a bad
// format, a format other than q on a field that takes none, a count below 0 (or 0 in
// letters) at the first entry, an unbalanced brace or a backslash other than "\t" and "\\".
LineTemplate ParseLineTemplate(std::string_view text);

// A text with the template's escapes ("\t", "\\") but no fields, such as a header line:
// braces are characters. Throws TemplateError for any other backslash.
std::string ReadEscapes(std::string_view text);
// The reverse: `text` with its tabs and backslashes as the escapes ReadEscapes reads back.
std::string WithEscapes(std::string_view text);

}  // namespace series
