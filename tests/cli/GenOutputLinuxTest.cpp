// kuiretto-gen's output on what only Linux has: /dev/full, a file-size limit that fails a
// write half-way, permission bits and the umask, links.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/cli/GenOutputFileTest.h"
#include "tests/cli/GenProcess.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::StartsWith;

// A lower file-size limit while it lives, which a child started meanwhile inherits.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0)
            throw std::system_error(errno, std::generic_category(), "getrlimit");
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0)
            throw std::system_error(errno, std::generic_category(), "setrlimit");
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

TEST(GenCommandTest, FullDiskIsReported)
{
    GenResult result = RunGenProcess({"--start", "0", "--output", "/dev/full"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, StartsWith("kuiretto-gen: cannot write to /dev/full"));
    EXPECT_THAT(result.out, IsEmpty());
}

TEST_F(GenOutputFileTest, WriteThatFailsHalfWayLeavesTheFileAsItWas)
{
    WriteFile(path_, "kept\r\n");
    GenResult result;
    {
        const FileSizeLimit limit(4096);
        result = Run({"--start", "0", "--count", "100000"});
    }
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, StartsWith("kuiretto-gen: cannot write to " + path_));
    EXPECT_EQ(FileContents(path_), "kept\r\n");
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(GenOutputFileTest, ReplacedFileKeepsItsPermissions)
{
    WriteFile(path_, "kept\r\n");
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    GenResult result = Run({"--start", "0", "--count", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(FileContents(path_), Lines({"0"}));
    EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(GenOutputFileTest, NewFileFollowsTheUmask)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    GenResult result = Run({"--start", "0", "--count", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    struct stat written {};
    ASSERT_EQ(::stat(path_.c_str(), &written), 0);
    EXPECT_EQ(written.st_mode & 0777, 0666 & ~mask);
}

// A link is written through, to its target whether that exists yet or not.
class GenOutputLinkTest : public GenOutputFileTest, public testing::WithParamInterface<bool> {};

TEST_P(GenOutputLinkTest, WritesThroughTheLinkAndKeepsIt)
{
    if (GetParam())
        WriteFile(path_, "kept\r\n");
    const std::string link = folder_.File("link.txt");
    fs::create_symlink("list.txt", link);
    GenResult result = RunGenProcess({"--start", "0", "--count", "1", "--output", link});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(FileContents(path_), Lines({"0"}));
    EXPECT_EQ(EntriesInFolder(), 2u);
}

INSTANTIATE_TEST_SUITE_P(TargetExists, GenOutputLinkTest, testing::Bool());

// Whether the process has a file open in `folder`: the new version of the list it writes.
bool WritesInto(pid_t pid, const std::string& folder)
{
    std::error_code error;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        std::error_code linkError;
        if (fs::read_symlink(fd.path(), linkError).string().rfind(folder, 0) == 0)
            return true;
    }
    return false;
}

// Interrupted half-way (Ctrl+C, a closed terminal, a kill), the run leaves the file as it
// was and nothing of the list beside it.
TEST_F(GenOutputFileTest, AnInterruptedRunLeavesNothingBehind)
{
    WriteFile(path_, "kept\r\n");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // About 1.2 GB: far more than the moment it takes to see it under way.
        const char* const args[] = {KUIRETTO_GEN_PATH, "--start", "0", "--count", "99999", "--sub", "999",
                                    "--output", path_.c_str(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(::posix_spawn(&pid, KUIRETTO_GEN_PATH, nullptr, nullptr, const_cast<char* const*>(args), environ), 0);
        bool underWay = false;
        for (int tries = 0; tries < 1000 && !underWay; ++tries) {
            underWay = WritesInto(pid, folder_.Path().string());
            if (!underWay)
                ::usleep(10000);
        }
        ::kill(pid, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(underWay);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
        EXPECT_EQ(FileContents(path_), "kept\r\n");
        EXPECT_EQ(EntriesInFolder(), 1u);
    }
}

TEST(GenCommandTest, TextThatIsNotUtf8IsRefusedNamingTheOption)
{
    for (const char* option : {"--prefix", "--suffix", "--sub-delim", "--join", "--start"}) {
        SCOPED_TRACE(option);
        std::vector<std::string> args = {option, "D\xFF\xFE"};
        if (option != std::string("--start"))
            args.insert(args.begin(), {"--start", "0"});
        GenResult result = RunGenProcess(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.err, StartsWith(std::string("kuiretto-gen: ") + option));
        EXPECT_THAT(result.err, testing::HasSubstr("not valid UTF-8"));
        EXPECT_THAT(result.out, IsEmpty());
    }
}

// Setting files are small: a FIFO, a device or a huge file is refused at once.
TEST(GenCommandTest, WhatIsNoSettingFileIsRefusedWithoutReadingIt)
{
    TempFolder folder;
    const std::string fifo = folder.File("setting.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = folder.File("huge.kvex");
    WriteFile(huge, "DataCount: 1\r\n");
    fs::resize_file(huge, std::uintmax_t{2} << 30);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--settings", fifo}, "kuiretto-gen: 通常のﾌｧｲﾙではありません。\n"},
        {{"--settings", "/dev/zero"}, "kuiretto-gen: 通常のﾌｧｲﾙではありません。\n"},
        {{"--slots", huge, "--slot", "1"}, "kuiretto-gen: 設定ﾌｧｲﾙとしては大きすぎます。(1MB超)\n"},
    };
    for (const auto& [args, reason] : cases) {
        SCOPED_TRACE(args[1]);
        GenResult result = RunGenProcess(args);
        EXPECT_EQ(result.exitCode, 3);
        EXPECT_THAT(result.err, StartsWith("kuiretto-gen: ﾌｧｲﾙを開けません。(読出し)\nkuiretto-gen:  -> " + args[1]));
        EXPECT_THAT(result.err, testing::EndsWith(reason));
    }
}

}  // namespace
