/*
 * Wraps a descriptor that is standard output, never closed here, or a file it opened and closes
 * once. The destructor ignores a failing close, so only Close() reports one.
 */
#include "OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

OutputFile::OutputFile(const std::string& path)
    : fd_(STDOUT_FILENO), owned_(!path.empty()), name_(path.empty() ? "standard output" : path)
{
    if (!owned_)
        return;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + name_);
}

OutputFile::~OutputFile()
{
    if (owned_)
        ::close(fd_);
}

void OutputFile::Close()
{
    if (!owned_)
        return;
    // Cleared first, so the destructor does not close again after a throw.
    owned_ = false;
    if (::close(fd_) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot write to " + name_);
}
