#include "ListTextCp932.h"

#include <string>
#include <utility>

#include "Cp932.h"

std::optional<ListText> EncodeListTextsCp932(SERIES_SETTING& setting)
{
    const std::pair<ListText, std::string*> texts[] = {
        {ListText::Prefix, &setting.Prefix_Str},
        {ListText::Suffix, &setting.Suffix_Str},
        {ListText::Delimiter, &setting.SubAdd_Delimiter},
    };
    for (const auto& [which, text] : texts) {
        std::string encoded;
        if (!Utf8ToCp932(*text, encoded))
            return which;
        *text = std::move(encoded);
    }
    return std::nullopt;
}
