// Saving on what only Linux has: a file-size limit that fails a write half-way, links
// and permission bits. The cases run for both files of SaveFailureTest.cpp.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "storage/FileBytes.h"
#include "tests/storage/SaveFailure.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/TempFolder.h"

namespace storage {

namespace {

namespace fs = std::filesystem;

// Everything happens in the child: a file-size limit makes the write fail after the
// file was opened, as a full disk would.
void SaveUnderFileSizeLimit(const Save& save)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    WriteFile(path, "earlier");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 32;
    setrlimit(RLIMIT_FSIZE, &limit);

    RecordedMessages recorded;
    const int result = save(path, recorded);

    int failures = 0;
    const auto check = [&failures](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "%s\n", what);
            ++failures;
        }
    };
    check(result == -1, "the save did not return -1");
    check(recorded.messages == std::vector<std::string>{SaveMessage(path, "ﾌｧｲﾙが大きすぎます。")},
          "not the save message with the reason");
    check(FileContents(path) == "earlier", "the earlier file changed");
    check(EntriesIn(folder.Path()) == 1, "a temporary file was left behind");
    std::_Exit(failures);
}

TEST_P(SaveFailure, WriteThatFailsAfterOpeningIsReportedAndKeepsTheEarlierFile)
{
    EXPECT_EXIT(SaveUnderFileSizeLimit(GetParam().save), testing::ExitedWithCode(0), "");
}

TEST_P(SaveFailure, WritesThroughALinkAndKeepsTheLink)
{
    TempFolder folder;
    const std::string target = folder.File("target.dat");
    const std::string link = folder.File("link.dat");
    WriteFile(target, "earlier");
    fs::create_symlink(PathFromUtf8(target), PathFromUtf8(link));
    RecordedMessages recorded;
    ASSERT_EQ(GetParam().save(link, recorded), 1);
    EXPECT_TRUE(fs::is_symlink(PathFromUtf8(link)));
    EXPECT_GT(FileContents(target).size(), 100u);
    EXPECT_EQ(EntriesIn(folder.Path()), 2u);
}

TEST_P(SaveFailure, KeepsTheEarlierFilesPermissions)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    WriteFile(path, "earlier");
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(PathFromUtf8(path), perms);
    RecordedMessages recorded;
    ASSERT_EQ(GetParam().save(path, recorded), 1);
    EXPECT_EQ(fs::status(PathFromUtf8(path)).permissions(), perms);
}

TEST_P(SaveFailure, RemovesAReadOnlyOrLinkedTemporaryFileLeftByAKilledSave)
{
    const std::pair<const char*, Leftover> leftovers[] = {
        {"read-only file",
         [](const std::string& temp, const std::string&) {
             WriteFile(temp, "Radix: 1\r\nSta");
             fs::permissions(PathFromUtf8(temp), fs::perms::owner_read);
         }},
        {"link to another file",
         [](const std::string& temp, const std::string& other) {
             fs::create_symlink(PathFromUtf8(other), PathFromUtf8(temp));
         }},
    };
    for (const auto& [name, leave] : leftovers) {
        SCOPED_TRACE(name);
        ExpectSaveRemovesLeftover(GetParam().save, leave);
    }
}

}  // namespace

}  // namespace storage
