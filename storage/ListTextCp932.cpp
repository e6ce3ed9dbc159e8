#include "storage/ListTextCp932.h"

#include <string>
#include <utility>

#include "storage/Cp932.h"

namespace storage {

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
        std::string& text = ListTextOf(setting, which);
        std::string encoded;
        if (!Utf8ToCp932(text, encoded))
            return which;
        text = std::move(encoded);
    }
    return std::nullopt;
}

}  // namespace storage
