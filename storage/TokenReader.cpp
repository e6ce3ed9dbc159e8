#include "storage/TokenReader.h"

#include "storage/Cp932.h"

namespace storage {

bool IsTokenSpace(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

void TokenReader::SkipWhiteSpace()
{
    while (pos_ < bytes_.size() && IsTokenSpace(bytes_[pos_]))
        ++pos_;
}

std::string_view TokenReader::NextToken()
{
    SkipWhiteSpace();
    const std::size_t begin = pos_;
    while (pos_ < bytes_.size() && !IsTokenSpace(bytes_[pos_]))
        ++pos_;
    return bytes_.substr(begin, pos_ - begin);
}

bool TokenReader::ReadKey()
{
    key_ = NextToken();
    return !key_.empty();
}

bool TokenReader::ReadIntegerLine(int32_t& value)
{
    if (!ReadKey())
        return false;
    SkipWhiteSpace();
    bool negative = false;
    if (pos_ < bytes_.size() && (bytes_[pos_] == '+' || bytes_[pos_] == '-')) {
        negative = bytes_[pos_] == '-';
        ++pos_;
    }
    const std::size_t digitsBegin = pos_;
    uint32_t magnitude = 0;  // unsigned, so that overflow wraps
    while (pos_ < bytes_.size() && bytes_[pos_] >= '0' && bytes_[pos_] <= '9') {
        magnitude = magnitude * 10u + static_cast<uint32_t>(bytes_[pos_] - '0');
        ++pos_;
    }
    if (pos_ == digitsBegin)
        return false;
    value = static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
    return true;
}

bool TokenReader::ReadTextLine(std::string& utf8)
{
    if (!ReadKey())
        return false;
    std::string_view token = NextToken();
    token = token.substr(0, token.find('\0'));
    if (token == "NULL")
        token = {};
    return Cp932ToUtf8(token, utf8);
}

}  // namespace storage
