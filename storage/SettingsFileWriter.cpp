#include "storage/SettingsFileWriter.h"

#include "series/IntegerText.h"
#include "storage/Cp932.h"

namespace storage {

void SettingsFileWriter::Line(std::string_view key, std::string_view value)
{
    bytes_.append(key);
    bytes_.append(": ");
    bytes_.append(value);
    bytes_.append("\r\n");
}

void SettingsFileWriter::Integer(std::string_view key, int32_t value)
{
    Line(key, series::IntToStr(value));
}

bool SettingsFileWriter::Text(std::string_view key, std::string_view utf8)
{
    const bool asNull = rule_ == NullRule::BlankAsNull ? series::Trim(utf8).empty() : utf8.empty();
    if (asNull) {
        Line(key, "NULL");
        return true;
    }
    std::string cp932;
    if (!Utf8ToCp932(utf8, cp932))
        return false;
    Line(key, cp932);
    return true;
}

}  // namespace storage
