#include "storage/Cp932Backend.h"

#include <iconv.h>

#include <cerrno>

namespace storage {

namespace {

// Opening a conversion costs far more than a short text's conversion, and the files
// convert a few dozen texts each, so every thread keeps its two descriptors.
class Descriptor {
public:
    Descriptor(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Descriptor()
    {
        if (IsOpen())
            iconv_close(cd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // iconv_open's failure is this value.
    bool IsOpen() const { return cd_ != reinterpret_cast<iconv_t>(-1); }  // NOLINT(performance-no-int-to-ptr)
    // Back to the initial shift state, as freshly opened.
    iconv_t Reset() const
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return cd_;
    }

private:
    iconv_t cd_;
};

bool Convert(const Descriptor& descriptor, std::string_view in, std::string& out)
{
    if (!descriptor.IsOpen())
        return false;
    iconv_t cd = descriptor.Reset();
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
    return ok;
}

}  // namespace

bool BackendUtf8ToCp932(std::string_view utf8, std::string& out)
{
    thread_local const Descriptor toCp932("CP932", "UTF-8");
    return Convert(toCp932, utf8, out);
}

bool BackendCp932ToUtf8(std::string_view cp932, std::string& out)
{
    thread_local const Descriptor toUtf8("UTF-8", "CP932");
    return Convert(toUtf8, cp932, out);
}

}  // namespace storage
