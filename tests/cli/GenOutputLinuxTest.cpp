// kuiretto-gen's output on what only Linux has: /dev/full, a file-size limit that fails a
// write half-way, permission bits and the umask, links.
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GenOutputFileTest.h"
#include "GenProcess.h"
#include "TempFolder.h"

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

}  // namespace
