#include "tests/cli/GenProcess.h"

#include <windows.h>

#include <memory>
#include <system_error>

namespace {

[[noreturn]] void Fail(const char* what)
{
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), what);
}

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

std::wstring Wide(const std::string& utf8)
{
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// One argument as the child's runtime splits its command line: quoted when empty or
// holding blanks or quotes; backslashes are doubled only before a quote.
std::wstring Quoted(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L'"';
}

SECURITY_ATTRIBUTES Inheritable()
{
    return SECURITY_ATTRIBUTES{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
}

// A temporary file for one of the child's standard handles, gone once closed.
Handle CaptureFile()
{
    wchar_t folder[MAX_PATH + 1];
    wchar_t path[MAX_PATH + 1];
    if (::GetTempPathW(MAX_PATH + 1, folder) == 0 || ::GetTempFileNameW(folder, L"kgn", 0, path) == 0)
        Fail("temporary file name");
    SECURITY_ATTRIBUTES inheritable = Inheritable();
    HANDLE file = ::CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                                nullptr);
    if (file == INVALID_HANDLE_VALUE)
        Fail("temporary file");
    return Handle(file);
}

// The writing end of a pipe whose reading end is closed at once: nobody reads, so the
// child's writes fail.
Handle ClosedPipe()
{
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    SECURITY_ATTRIBUTES inheritable = Inheritable();
    if (!::CreatePipe(&readEnd, &writeEnd, &inheritable, 0))
        Fail("pipe");
    ::CloseHandle(readEnd);
    return Handle(writeEnd);
}

// Everything the child wrote: it shares the file's position, so read from the start.
std::string Captured(HANDLE file)
{
    if (!::SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN))
        Fail("rewind");
    std::string bytes;
    char buffer[1 << 16];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    return bytes;
}

}  // namespace

GenResult RunGenProcess(const std::vector<std::string>& args, GenStdout stdoutKind)
{
    const std::wstring program = Wide(KUIRETTO_GEN_PATH);
    std::wstring commandLine = Quoted(program);
    for (const std::string& arg : args)
        commandLine += L' ' + Quoted(Wide(arg));

    const Handle out = stdoutKind == GenStdout::File ? CaptureFile() : ClosedPipe();
    const Handle err = CaptureFile();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = out.get();
    startup.hStdError = err.get();
    PROCESS_INFORMATION child{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &child))
        Fail("CreateProcessW");
    const Handle process(child.hProcess);
    const Handle thread(child.hThread);

    if (::WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0)
        Fail("wait");
    DWORD exitCode = 0;
    if (!::GetExitCodeProcess(process.get(), &exitCode))
        Fail("exit code");
    GenResult result;
    result.exitCode = static_cast<int>(exitCode);
    if (stdoutKind == GenStdout::File)
        result.out = Captured(out.get());
    result.err = Captured(err.get());
    return result;
}
