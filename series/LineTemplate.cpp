#include "series/LineTemplate.h"

#include <algorithm>
#include <limits>

#include "series/Utf8.h"

namespace series {

namespace {

using Field = LineTemplate::Field;

std::string Quoted(std::string_view part)
{
    return "'" + std::string(part) + "'";
}

// The escape at the start of `text`, a backslash and what follows it, appended to `out`;
// returns its length.
std::size_t ReadEscape(std::string_view text, std::string& out)
{
    if (text.size() >= 2 && text[1] == 't') {
        out += '\t';
        return 2;
    }
    if (text.size() >= 2 && text[1] == '\\') {
        out += '\\';
        return 2;
    }
    if (text.size() < 2)
        throw TemplateError("a backslash at the end: write \\\\ for a backslash");
    // The character after the backslash, whole even when it takes several bytes.
    std::size_t length = 2;
    while (length < text.size() && IsUtf8Continuation(text[length]))
        ++length;
    throw TemplateError("unknown escape " + Quoted(text.substr(0, length)) + ": \\t is a tab and \\\\ a backslash");
}

// "[0][width][type]" after the colon of a field, into `style`; false when it is none.
bool ReadFormat(std::string_view format, NumberStyle& style)
{
    if (format.empty())
        return false;
    std::size_t at = 0;
    style.zeros = format[0] == '0';
    if (style.zeros)
        ++at;
    uint64_t width = 0;
    for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at) {
        width = width * 10 + static_cast<uint64_t>(format[at] - '0');
        if (width > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return false;
    }
    style.width = static_cast<std::size_t>(width);
    if (at == format.size())
        return true;
    if (at + 1 != format.size())
        return false;
    const char type = format[at];
    style.lowercase = type == 'x' || type == 'a';
    switch (type) {
    case 'd':
        style.base = 10;
        return true;
    case 'x':
    case 'X':
        style.base = 16;
        return true;
    case 'o':
        style.base = 8;
        return true;
    case 'b':
        style.base = 2;
        return true;
    case 'A':
    case 'a':
        style.base = kLetterBase;
        return true;
    default:
        return false;
    }
}

// The slot of `item` in `items`, added when it is not there yet.
template <class Item>
uint32_t SlotOf(std::vector<Item>& items, const Item& item)
{
    const auto found = std::find(items.begin(), items.end(), item);
    if (found != items.end())
        return static_cast<uint32_t>(found - items.begin());
    items.push_back(item);
    return static_cast<uint32_t>(items.size() - 1);
}

// The field between braces, `body`, appended to `line`.
void AddField(std::string_view body, LineTemplate& line)
{
    const std::size_t colon = body.find(':');
    const std::string_view name = body.substr(0, colon);
    const bool hasFormat = colon != std::string_view::npos;
    const std::string_view format = hasFormat ? body.substr(colon + 1) : std::string_view();
    const std::string whole = "{" + std::string(body) + "}";

    LineTemplate::Piece piece;
    if (name == "entry" || name == "number" || name == "sub") {
        if (hasFormat)
            throw TemplateError(Quoted(whole) + ": only {value}, {n} and {i} take a format");
        piece.field = name == "entry" ? Field::Entry : name == "number" ? Field::Number : Field::Sub;
        line.pieces.push_back(piece);
        return;
    }
    if (name != "value" && name != "n" && name != "i")
        throw TemplateError("unknown field " + Quoted(whole) +
                            ": the fields are {entry} {number} {sub} {value} {n} {i}");
    NumberStyle style;
    if (hasFormat && !ReadFormat(format, style))
        throw TemplateError("bad format " + Quoted(whole) +
                            ": a format is [0][width][type], type one of d x X o b A a");
    if (name == "value") {
        piece.field = Field::Value;
        piece.slot = SlotOf(line.values, style);
    } else {
        // Letters have none for 0: the first entry is A either way.
        const bool fromOne = name == "n" || style.base == kLetterBase;
        piece.field = Field::Count;
        piece.slot = SlotOf(line.counts, LineTemplate::CountField{style, fromOne ? 1u : 0u});
    }
    line.pieces.push_back(piece);
}

// Text appended to the pieces, joined to a text just before it.
void AddText(const std::string& text, LineTemplate& line)
{
    if (text.empty())
        return;
    if (!line.pieces.empty() && line.pieces.back().field == Field::Text)
        line.pieces.back().text += text;
    else
        line.pieces.push_back({Field::Text, text, 0});
}

}  // namespace

LineTemplate LineTemplate::EntryAlone()
{
    LineTemplate line;
    line.pieces.push_back({Field::Entry, "", 0});
    return line;
}

int32_t LineTemplate::Uses(Field field, uint32_t slot) const
{
    const bool hasSlot = field == Field::Value || field == Field::Count;
    return static_cast<int32_t>(std::count_if(pieces.begin(), pieces.end(), [&](const Piece& piece) {
        return piece.field == field && (!hasSlot || piece.slot == slot);
    }));
}

LineTemplate ParseLineTemplate(std::string_view text)
{
    LineTemplate line;
    std::string literal;
    std::size_t literalStart = 0;  // where the text since the last field begins
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '\\') {
            at += ReadEscape(text.substr(at), literal);
        } else if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            literal += c;
            at += 2;
        } else if (c == '}') {
            throw TemplateError("'}' without its '{' in " + Quoted(text.substr(literalStart, at + 1 - literalStart)) +
                                ": write }} for a brace");
        } else if (c == '{') {
            const std::size_t close = text.find_first_of("{}", at + 1);
            if (close == std::string_view::npos || text[close] == '{')
                throw TemplateError("'{' without its '}' in " + Quoted(text.substr(at, close - at)) +
                                    ": write {{ for a brace");
            AddText(literal, line);
            literal.clear();
            AddField(text.substr(at + 1, close - at - 1), line);
            at = close + 1;
            literalStart = at;
        } else {
            literal += c;
            ++at;
        }
    }
    AddText(literal, line);
    return line;
}

std::string ReadEscapes(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '\\') {
            at += ReadEscape(text.substr(at), out);
        } else {
            out += text[at];
            ++at;
        }
    }
    return out;
}

}  // namespace series
