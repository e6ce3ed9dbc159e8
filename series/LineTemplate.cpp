#include "series/LineTemplate.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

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
    // A leading 0 is the flag and not part of the width: "04X" gives zeros and width 4, "0" alone
    // gives zeros and width 0.
    style.zeros = format[0] == '0';
    if (style.zeros)
        ++at;
    uint64_t width = 0;
    for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at) {
        width = width * 10 + static_cast<uint64_t>(format[at] - '0');
        // Tested after every digit, so a long run of digits is refused before the sum can
        // overflow.
        if (width > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return false;
    }
    style.width = static_cast<std::size_t>(width);
    // Without a type letter, base and lowercase keep the values the caller's style came with.
    if (at == format.size())
        return true;
    // Exactly one character may follow the width, so "3dd" is refused here.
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
    // Two fields {value:04X} get the same slot, so the writer keeps one running text for both.
    const auto found = std::find(items.begin(), items.end(), item);
    if (found != items.end())
        return static_cast<uint32_t>(found - items.begin());
    items.push_back(item);
    return static_cast<uint32_t>(items.size() - 1);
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

// What a field's arithmetic makes of its number x: scale * x + offset.
struct Arithmetic {
    int64_t scale = 1;
    int64_t offset = 0;
    bool any = false;  // the field has arithmetic at all
};

// The largest constant, product and sum of a field's arithmetic: far beyond any result a
// list can show, and small enough that no sum of two overflows.
constexpr int64_t kMost = int64_t{1} << 60;

// An integer constant at `at` of `text`, decimal or 0x hexadecimal; false when there is
// none or it passes kMost.
bool ReadConstant(std::string_view text, std::size_t& at, int64_t& constant)
{
    const bool hex = text.size() - at > 2 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X');
    const int64_t base = hex ? 16 : 10;
    if (hex)
        at += 2;
    const std::size_t first = at;
    constant = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        const int digit = c >= '0' && c <= '9'          ? c - '0'
                          : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                        : -1;
        if (digit < 0)
            break;
        constant = constant * base + digit;
        if (constant > kMost)
            return false;
    }
    return at != first;
}

// The arithmetic after a field's name: "+40001", "*2+1", " - 1"; blanks between its parts
// are allowed. Multiplications bind first; the name is the first term's first factor.
std::optional<Arithmetic> ReadArithmetic(std::string_view text)
{
    Arithmetic result;
    int64_t term = 0;  // the term being read, after the first
    int64_t sign = 0;  // its sign; 0 while the first term is read
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && text[at] == ' ')
            ++at;
    };
    const auto addTerm = [&] {
        result.offset += sign * term;
        return result.offset >= -kMost && result.offset <= kMost;
    };
    for (skipBlanks(); at < text.size(); skipBlanks()) {
        const char op = text[at++];
        if (op != '+' && op != '-' && op != '*')
            return std::nullopt;
        skipBlanks();
        int64_t constant = 0;
        if (!ReadConstant(text, at, constant))
            return std::nullopt;
        result.any = true;
        int64_t& product = sign == 0 ? result.scale : term;
        if (op == '*') {
            if (constant != 0 && product > kMost / constant)
                return std::nullopt;
            product *= constant;
            continue;
        }
        if (sign != 0 && !addTerm())
            return std::nullopt;
        sign = op == '+' ? 1 : -1;
        term = constant;
    }
    if (sign != 0 && !addTerm())
        return std::nullopt;
    return result;
}

// The field between braces, `body`, appended to `line`.
void AddField(std::string_view body, LineTemplate& line)
{
    const std::size_t colon = body.find(':');
    const std::string_view head = body.substr(0, colon);
    const bool hasFormat = colon != std::string_view::npos;
    std::string_view format = hasFormat ? body.substr(colon + 1) : std::string_view();
    const std::string whole = "{" + std::string(body) + "}";
    const bool quoted = !format.empty() && format[0] == 'q';
    if (quoted)
        format.remove_prefix(1);
    std::size_t nameEnd = 0;
    while (nameEnd < head.size() && head[nameEnd] >= 'a' && head[nameEnd] <= 'z')
        ++nameEnd;
    const std::string_view name = head.substr(0, nameEnd);
    const std::string_view rest = head.substr(nameEnd);
    const bool numeric = name == "value" || name == "n" || name == "i";
    const bool known = numeric || name == "entry" || name == "number" || name == "sub";
    // A name that runs on in a digit or a letter is another name; anything else after it is arithmetic.
    const bool runsOn = !rest.empty() && (std::isalnum(static_cast<unsigned char>(rest[0])) != 0 || rest[0] == '_');
    if (!known || runsOn)
        throw TemplateError("unknown field " + Quoted(whole) +
                            ": the fields are {entry} {number} {sub} {value} {n} {i}");
    const std::optional<Arithmetic> arithmetic = ReadArithmetic(rest);
    if (!arithmetic)
        throw TemplateError("bad arithmetic " + Quoted(whole) +
                            ": {value}, {n} and {i} take + - * and integers up to 2^60, as in {value*2+40001}");
    if (!numeric && arithmetic->any)
        throw TemplateError(Quoted(whole) + ": only {value}, {n} and {i} take arithmetic");
    if (!numeric && hasFormat && !(quoted && format.empty()))
        throw TemplateError(Quoted(whole) + ": only {value}, {n} and {i} take a format; {" + std::string(name) +
                            ":q} quotes it");

    LineTemplate::Piece piece;
    if (!numeric) {
        piece.field = name == "entry" ? Field::Entry : name == "number" ? Field::Number : Field::Sub;
        // An entry's prefix, delimiter and suffix may hold quotes; the others only digits.
        piece.quoted = quoted && piece.field == Field::Entry;
    } else {
        NumberStyle style;
        if (hasFormat && !(quoted && format.empty()) && !ReadFormat(format, style))
            throw TemplateError("bad format " + Quoted(whole) +
                                ": a format is [q][0][width][type], type one of d x X o b A a");
        if (name == "value") {
            piece.field = Field::Value;
            piece.slot =
                SlotOf(line.values, LineTemplate::ValueField{style, arithmetic->scale, arithmetic->offset, whole});
        } else {
            // Letters have none for 0: the first entry of a plain {i} is A either way.
            const bool fromOne = name == "n" || (style.base == kLetterBase && !arithmetic->any);
            const int64_t first = arithmetic->scale * (fromOne ? 1 : 0) + arithmetic->offset;
            if (first < (style.base == kLetterBase ? 1 : 0))
                throw TemplateError(Quoted(whole) + " gives " + std::to_string(first) +
                                    " for the first entry: a count " +
                                    (style.base == kLetterBase ? "in letters begins at 1" : "is never negative"));
            piece.field = Field::Count;
            piece.slot = SlotOf(line.counts, LineTemplate::CountField{style, static_cast<uint64_t>(first),
                                                                      static_cast<uint64_t>(arithmetic->scale), whole});
        }
    }
    if (quoted && !piece.quoted)
        AddText("\"", line);
    line.pieces.push_back(piece);
    if (quoted && !piece.quoted)
        AddText("\"", line);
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
    // For the other fields the slot means nothing, so whatever is passed is ignored.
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
            // Doubled braces are tested before single ones, so "{{n}}" is the text "{n}" and not a
            // field.
            literal += c;
            at += 2;
        } else if (c == '}') {
            throw TemplateError("'}' without its '{' in " + Quoted(text.substr(literalStart, at + 1 - literalStart)) +
                                ": write }} for a brace");
        } else if (c == '{') {
            // Stops at the nearest brace of either kind, so "{a{n}" is blamed on its first brace.
            // When there is none, close is npos and the quoted part runs to the end of the text.
            const std::size_t close = text.find_first_of("{}", at + 1);
            if (close == std::string_view::npos || text[close] == '{')
                throw TemplateError("'{' without its '}' in " + Quoted(text.substr(at, close - at)) +
                                    ": write {{ for a brace");
            AddText(literal, line);
            literal.clear();
            AddField(text.substr(at + 1, close - at - 1), line);
            at = close + 1;
            // A later stray '}' is quoted from here on, without the fields already read.
            literalStart = at;
        } else {
            literal += c;
            ++at;
        }
    }
    // What follows the last field. An empty template ends up with no pieces at all.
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

std::string WithEscapes(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\t')
            escaped += "\\t";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace series
