#include "storage/Cp932.h"

#include "storage/Cp932Backend.h"

namespace storage {

bool Utf8ToCp932(std::string_view utf8, std::string& out)
{
    if (!BackendUtf8ToCp932(utf8, out))
        return false;
    // Some characters are written as another one's code (U+00A5 as 0x5C, U+301C as
    // 0x8160, which reads back as U+FF5E): they would come back from a file changed.
    std::string back;
    return Cp932ToUtf8(out, back) && back == utf8;
}

bool Cp932ToUtf8(std::string_view cp932, std::string& out)
{
    return BackendCp932ToUtf8(cp932, out);
}

bool CanEncodeCp932(std::string_view utf8)
{
    std::string ignored;
    return Utf8ToCp932(utf8, ignored);
}

}  // namespace storage
