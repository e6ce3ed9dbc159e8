#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "storage/SettingsFileWriter.h"
#include "storage/TokenReader.h"

namespace storage {

// One line of a setting file and the field of `Record` it carries. Both files are a
// table of these, read and written by the two functions below.
enum class LineKind {
    Integer,      // "%d" into an integer field
    Flag,         // "%d": written 0 or 1, read as on exactly at 1
    Text,         // "%s" into a text field
    TextPresent,  // "%d": written 1 when the text is not empty; read and dropped
    BlockIndex    // "%d": written as the block's index; read and dropped
};

// A line's key word, and the field's name in the messages; both files share them.
struct LineName {
    std::string_view key;   // written before the colon; on reading, the position decides
    std::string_view name;
};

namespace LineNames {
inline constexpr LineName Radix{"Radix", "基数ﾀｲﾌﾟ"};
inline constexpr LineName StartNo{"Start_No", "開始番号"};
inline constexpr LineName Count{"Count", "ｶｳﾝﾄ"};
inline constexpr LineName Increment{"Increment", "増分量"};
inline constexpr LineName Prefix{"Prefix", "ﾌﾟﾚﾌｨｯｸｽ有効"};
inline constexpr LineName PrefixStr{"Prefix_Str", "ﾌﾟﾚﾌｨｯｸｽ"};
inline constexpr LineName Suffix{"Suffix", "ｻﾌｨｯｸｽ有効"};
inline constexpr LineName SuffixStr{"Suffix_Str", "ｻﾌｨｯｸｽ"};
inline constexpr LineName Padding{"Padding", "ﾊﾟﾃﾞｨﾝｸﾞﾀｲﾌﾟ"};
inline constexpr LineName Digits{"Digits", "ﾊﾟﾃﾞｨﾝｸﾞ桁数"};
inline constexpr LineName SubAddEnable{"SubAdd_Enable", "ｻﾌﾞｱﾄﾞﾚｽ有効"};
inline constexpr LineName SubAddPadding{"SubAdd_Padding", "ｻﾌﾞｱﾄﾞﾚｽ 桁埋め"};
inline constexpr LineName SubAddDelimiter{"SubAdd_Delimiter", "ｻﾌﾞｱﾄﾞﾚｽ 区切り文字"};
inline constexpr LineName SubAddCount{"SubAdd_Count", "ｻﾌﾞｱﾄﾞﾚｽ ｶｳﾝﾄ"};
inline constexpr LineName No{"No", "ﾃﾞｰﾀNo"};
}  // namespace LineNames

template <class Record>
struct SettingsLine {
    LineName name;
    LineKind kind;
    int32_t Record::*integer = nullptr;
    bool Record::*flag = nullptr;
    std::string Record::*text = nullptr;
};

template <class Record>
constexpr SettingsLine<Record> Line(LineName name, int32_t Record::*field)
{
    return {name, LineKind::Integer, field, nullptr, nullptr};
}

template <class Record>
constexpr SettingsLine<Record> Line(LineName name, bool Record::*field)
{
    return {name, LineKind::Flag, nullptr, field, nullptr};
}

template <class Record>
constexpr SettingsLine<Record> Line(LineName name, std::string Record::*field, LineKind kind = LineKind::Text)
{
    return {name, kind, nullptr, nullptr, field};
}

template <class Record>
constexpr SettingsLine<Record> IndexLine(LineName name)
{
    return {name, LineKind::BlockIndex, nullptr, nullptr, nullptr};
}

// The message for a line that cannot be read, without the slot file's block number.
inline std::string LineFailureMessage(std::string_view name)
{
    return "'" + std::string(name) + "'ﾊﾟﾗﾒｰﾀ読出異常です。";
}

// Reads one line into its field at once. False when the line cannot be read; the field
// then keeps its value.
template <class Record>
bool ReadSettingsLine(TokenReader& reader, const SettingsLine<Record>& line, Record& record)
{
    if (line.kind == LineKind::Text) {
        std::string text;
        if (!reader.ReadTextLine(text))
            return false;
        record.*line.text = std::move(text);
        return true;
    }
    int32_t value = 0;
    if (!reader.ReadIntegerLine(value))
        return false;
    if (line.kind == LineKind::Integer)
        record.*line.integer = value;
    else if (line.kind == LineKind::Flag)
        record.*line.flag = value == 1;
    return true;
}

// False when a text has a character that code page 932 lacks.
template <class Record>
bool WriteSettingsLine(SettingsFileWriter& writer, const SettingsLine<Record>& line, const Record& record,
                       int32_t blockIndex)
{
    switch (line.kind) {
    case LineKind::Integer:
        writer.Integer(line.name.key, record.*line.integer);
        return true;
    case LineKind::Flag:
        writer.Integer(line.name.key, record.*line.flag ? 1 : 0);
        return true;
    case LineKind::TextPresent:
        writer.Integer(line.name.key, (record.*line.text).empty() ? 0 : 1);
        return true;
    case LineKind::BlockIndex:
        writer.Integer(line.name.key, blockIndex);
        return true;
    case LineKind::Text:
        break;
    }
    return writer.Text(line.name.key, record.*line.text);
}

}  // namespace storage
