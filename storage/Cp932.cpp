#include "Cp932.h"

#include <iconv.h>

#include <cerrno>

namespace {

bool Convert(const char* to, const char* from, std::string_view in, std::string& out)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    out.clear();
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[4096];
    bool ok = true;
    while (true) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = srcLeft ? iconv(cd, &src, &srcLeft, &dst, &dstLeft)
                           : iconv(cd, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (r != static_cast<size_t>(-1)) {
            if (srcLeft == 0)
                break;
            continue;
        }
        if (errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    return ok;
}

}  // namespace

bool Utf8ToCp932(std::string_view utf8, std::string& out)
{
    return Convert("CP932", "UTF-8", utf8, out);
}

bool Cp932ToUtf8(std::string_view cp932, std::string& out)
{
    return Convert("UTF-8", "CP932", cp932, out);
}

bool CanEncodeCp932(std::string_view utf8)
{
    std::string ignored;
    return Utf8ToCp932(utf8, ignored);
}
