#include "cli/GenConsole.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <stdexcept>

namespace {

std::string Utf8FromWide(const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return std::string();
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating NUL
    return utf8;
}

// The command line as the system holds it, in UTF-16: the argv that main is given is in
// the ANSI code page, which turns every other character into '?'.
std::vector<std::string> Utf8Arguments()
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr)
        throw std::runtime_error("cannot read the command line");
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(Utf8FromWide(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

}  // namespace

GenConsole::GenConsole(int, char**) : arguments_(Utf8Arguments())
{
    for (const std::string& argument : arguments_)
        argv_.push_back(argument.c_str());
    // Text mode would turn every LF of the list, and of the messages, into CR LF.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    // Everything is written in UTF-8 (but a --encoding cp932 list); a console shows it as
    // such only while that is its output code page. No console: nothing to change.
    restoredOutputCodePage_ = ::GetConsoleOutputCP();
    if (restoredOutputCodePage_ != 0)
        ::SetConsoleOutputCP(CP_UTF8);
}

GenConsole::~GenConsole()
{
    if (restoredOutputCodePage_ != 0)
        ::SetConsoleOutputCP(restoredOutputCodePage_);
}
