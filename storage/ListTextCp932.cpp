#include "storage/ListTextCp932.h"

#include <string>
#include <utility>

#include "storage/Cp932.h"

namespace storage {

namespace {

// `text` made code page 932 where it stands; false, and left as it was, when that
// cannot hold it.
bool EncodeCp932InPlace(std::string& text)
{
    std::string encoded;
    if (!Utf8ToCp932(text, encoded))
        return false;
    text = std::move(encoded);
    return true;
}

}  // namespace

const std::string& ListTextOf(const series::SERIES_SETTING& setting, ListText text)
{
    switch (text) {
    case ListText::Prefix:
        return setting.Prefix_Str;
    case ListText::Suffix:
        return setting.Suffix_Str;
    case ListText::Delimiter:
        break;
    }
    return setting.SubAdd_Delimiter;
}

std::string& ListTextOf(series::SERIES_SETTING& setting, ListText text)
{
    return const_cast<std::string&>(ListTextOf(std::as_const(setting), text));
}

std::optional<ListText> EncodeListTextsCp932(series::SERIES_SETTING& setting)
{
    for (const ListText which : {ListText::Prefix, ListText::Suffix, ListText::Delimiter}) {
        if (!EncodeCp932InPlace(ListTextOf(setting, which)))
            return which;
    }
    return std::nullopt;
}

std::optional<FormatTextAt> EncodeFormatTextsCp932(series::SeriesFormat& format)
{
    if (format.join && !EncodeCp932InPlace(*format.join))
        return FormatTextAt{FormatText::Join};
    if (format.lineTemplate) {
        for (series::LineTemplate::Piece& piece : format.lineTemplate->pieces) {
            if (!EncodeCp932InPlace(piece.text))
                return FormatTextAt{FormatText::Template};
        }
    }
    for (std::size_t line = 0; line < format.header.size(); ++line) {
        if (!EncodeCp932InPlace(format.header[line]))
            return FormatTextAt{FormatText::Header, line};
    }
    format.cp932 = true;
    return std::nullopt;
}

}  // namespace storage
