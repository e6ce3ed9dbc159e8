#include "tests/cli/GenProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

void Check(int rc, const char* what)
{
    if (rc != 0)
        throw std::system_error(rc, std::generic_category(), what);
}

// A temporary file, removed when done.
class TempFile {
public:
    TempFile() : path_(testing::TempDir() + "kuiretto-gen-XXXXXX")
    {
        int fd = ::mkstemp(path_.data());
        if (fd < 0)
            throw std::system_error(errno, std::generic_category(), "mkstemp");
        ::close(fd);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() { ::unlink(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// posix_spawn's file actions, released when done.
class FileActions {
public:
    FileActions() { Check(posix_spawn_file_actions_init(&actions_), "file actions"); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* Get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

GenResult RunGenProcess(const std::vector<std::string>& args, GenStdout stdoutKind)
{
    std::vector<std::string> words{KUIRETTO_GEN_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    TempFile out;
    TempFile err;
    int pipeEnds[2] = {-1, -1};
    FileActions actions;
    if (stdoutKind == GenStdout::ClosedPipe) {
        if (::pipe(pipeEnds) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        Check(posix_spawn_file_actions_adddup2(actions.Get(), pipeEnds[1], STDOUT_FILENO), "dup2");
        Check(posix_spawn_file_actions_addclose(actions.Get(), pipeEnds[0]), "close");
        Check(posix_spawn_file_actions_addclose(actions.Get(), pipeEnds[1]), "close");
    } else {
        Check(posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, out.Path().c_str(),
                                               O_WRONLY | O_TRUNC, 0),
              "open stdout");
    }
    Check(posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, err.Path().c_str(),
                                           O_WRONLY | O_TRUNC, 0),
          "open stderr");

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], actions.Get(), nullptr, argv.data(), environ);
    if (stdoutKind == GenStdout::ClosedPipe) {
        // Nobody reads: the child's writes fail once the pipe's buffer is full.
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
    }
    Check(spawned, "posix_spawn");

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "waitpid");
    }
    GenResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = FileContents(out.Path());
    result.err = FileContents(err.Path());
    return result;
}
