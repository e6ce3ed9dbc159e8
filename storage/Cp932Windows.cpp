#include "storage/Cp932Backend.h"

#include <windows.h>

#include <algorithm>

namespace storage {

namespace {

constexpr UINT kCodePage932 = 932;

// UTF-16 from a code page's bytes; false for bytes that are no character of it.
bool ToWide(UINT codePage, std::string_view in, std::wstring& wide)
{
    wide.clear();
    if (in.empty())
        return true;
    const int inSize = static_cast<int>(in.size());
    const int size = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), inSize, nullptr, 0);
    if (size <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(size));
    return ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), inSize, wide.data(), size) == size;
}

// A code page's bytes from UTF-16; false for a character that it lacks. `flags` and
// `usedDefault` are for code page 932 only, as UTF-8 refuses both.
bool FromWide(UINT codePage, DWORD flags, const std::wstring& wide, std::string& out, BOOL* usedDefault)
{
    out.clear();
    if (wide.empty())
        return true;
    const int wideSize = static_cast<int>(wide.size());
    const int size = ::WideCharToMultiByte(codePage, flags, wide.data(), wideSize, nullptr, 0, nullptr, usedDefault);
    if (size <= 0 || (usedDefault != nullptr && *usedDefault))
        return false;
    out.resize(static_cast<std::size_t>(size));
    return ::WideCharToMultiByte(codePage, flags, wide.data(), wideSize, out.data(), size, nullptr, nullptr) == size;
}

// Windows reads five single bytes that iconv refuses as characters: 0x80 as U+0080, and
// 0xA0, 0xFD, 0xFE and 0xFF as U+F8F0 to U+F8F3. No double-byte character reads as one
// of these, so refusing them refuses exactly those bytes, in reading and, through the
// read-back rule, in writing.
bool IsWindowsOnlyCharacter(wchar_t c)
{
    return c == 0x0080 || (c >= 0xF8F0 && c <= 0xF8F3);
}

}  // namespace

bool BackendUtf8ToCp932(std::string_view utf8, std::string& out)
{
    std::wstring wide;
    BOOL usedDefault = FALSE;
    // No best fit: a character the code page lacks is refused, never swapped for a look-alike.
    return ToWide(CP_UTF8, utf8, wide) && FromWide(kCodePage932, WC_NO_BEST_FIT_CHARS, wide, out, &usedDefault);
}

bool BackendCp932ToUtf8(std::string_view cp932, std::string& out)
{
    std::wstring wide;
    return ToWide(kCodePage932, cp932, wide) &&
           std::none_of(wide.begin(), wide.end(), IsWindowsOnlyCharacter) && FromWide(CP_UTF8, 0, wide, out, nullptr);
}

}  // namespace storage
