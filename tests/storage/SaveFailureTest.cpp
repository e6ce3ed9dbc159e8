// Saving never reports success for a file it did not write whole, and never damages the
// file it replaces.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#if defined(__unix__)
#include <sys/resource.h>
#endif

#include "FileBytes.h"
#include "LastSettingsFile.h"
#include "RecordingSink.h"
#include "ScreenValues.h"
#include "SlotFile.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

using Save = std::function<int(const std::string& path, MessageSink& sink)>;

int SaveSettings(const std::string& path, MessageSink& sink)
{
    return SaveLastSettings(path, DefaultScreenValues(), sink);
}

int SaveSlots(const std::string& path, MessageSink& sink)
{
    SlotArray slots;
    for (auto& slot : slots)
        slot = SettingFromScreen(DefaultScreenValues());
    return SaveSlotFile(path, slots, sink);
}

struct Saver {
    const char* name;
    Save save;
};

void PrintTo(const Saver& s, std::ostream* os)
{
    *os << s.name;
}

class SaveFailure : public testing::TestWithParam<Saver> {};

std::string SaveMessage(const std::string& path)
{
    return "ﾌｧｲﾙを開けません。(保存)\n -> " + path;
}

std::size_t EntriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST_P(SaveFailure, ReplacesAnEarlierFileWholeAndLeavesNothingBehind)
{
    TempFolder folder;
    const std::string path = folder.File("設定.dat");
    WriteFile(path, "earlier");
    RecordingSink sink;
    ASSERT_EQ(GetParam().save(path, sink), 1);
    EXPECT_THAT(sink.messages, IsEmpty());
    EXPECT_GT(FileContents(path).size(), 100u);
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

#if defined(__unix__) && GTEST_HAS_DEATH_TEST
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

    RecordingSink sink;
    const int result = save(path, sink);

    int failures = 0;
    const auto check = [&failures](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "%s\n", what);
            ++failures;
        }
    };
    check(result == -1, "the save did not return -1");
    check(sink.messages == std::vector<std::string>{SaveMessage(path)}, "not the save message alone");
    check(FileContents(path) == "earlier", "the earlier file changed");
    check(EntriesIn(folder.Path()) == 1, "a temporary file was left behind");
    std::_Exit(failures);
}

TEST_P(SaveFailure, WriteThatFailsAfterOpeningIsReportedAndKeepsTheEarlierFile)
{
    EXPECT_EXIT(SaveUnderFileSizeLimit(GetParam().save), testing::ExitedWithCode(0), "");
}
#endif

TEST_P(SaveFailure, MissingFolderShowsTheSaveMessage)
{
    TempFolder folder;
    const std::string path = folder.File("無い/setting.dat");
    RecordingSink sink;
    EXPECT_EQ(GetParam().save(path, sink), -1);
    EXPECT_THAT(sink.messages, ElementsAre(SaveMessage(path)));
    EXPECT_EQ(EntriesIn(folder.Path()), 0u);
}

TEST_P(SaveFailure, FolderInThePlaceOfTheFileShowsTheSaveMessage)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    fs::create_directory(PathFromUtf8(path));
    RecordingSink sink;
    EXPECT_EQ(GetParam().save(path, sink), -1);
    EXPECT_THAT(sink.messages, ElementsAre(SaveMessage(path)));
    EXPECT_TRUE(fs::is_directory(PathFromUtf8(path)));
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

#if defined(__unix__)
TEST_P(SaveFailure, WritesThroughALinkAndKeepsTheLink)
{
    TempFolder folder;
    const std::string target = folder.File("target.dat");
    const std::string link = folder.File("link.dat");
    WriteFile(target, "earlier");
    fs::create_symlink(PathFromUtf8(target), PathFromUtf8(link));
    RecordingSink sink;
    ASSERT_EQ(GetParam().save(link, sink), 1);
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
    RecordingSink sink;
    ASSERT_EQ(GetParam().save(path, sink), 1);
    EXPECT_EQ(fs::status(PathFromUtf8(path)).permissions(), perms);
}

// A save killed before its rename leaves its temporary file behind. The next save removes
// it, whatever it is, and neither writes through it nor fails on it.
TEST_P(SaveFailure, RemovesATemporaryFileLeftByAKilledSave)
{
    using Leftover = std::function<void(const std::string& temp, const std::string& other)>;
    const std::pair<const char*, Leftover> leftovers[] = {
        {"half-written file", [](const std::string& temp, const std::string&) { WriteFile(temp, "Radix: 1\r\nSta"); }},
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
        TempFolder folder;
        const std::string path = folder.File("setting.dat");
        const std::string other = folder.File("other.txt");
        WriteFile(path, "earlier");
        WriteFile(other, "someone else's");
        leave(path + ".kuiretto-tmp", other);
        RecordingSink sink;
        EXPECT_EQ(GetParam().save(path, sink), 1);
        EXPECT_THAT(sink.messages, IsEmpty());
        EXPECT_FALSE(fs::is_symlink(PathFromUtf8(path)));
        EXPECT_GT(FileContents(path).size(), 100u);
        EXPECT_EQ(FileContents(other), "someone else's");
        EXPECT_EQ(EntriesIn(folder.Path()), 2u);
    }
}
#endif

INSTANTIATE_TEST_SUITE_P(BothFiles, SaveFailure,
                         testing::Values(Saver{"LastSettings", SaveSettings}, Saver{"SlotFile", SaveSlots}),
                         [](const testing::TestParamInfo<Saver>& info) { return info.param.name; });

TEST(ReadFileBytes, FolderInThePlaceOfTheFileShowsTheOpenMessage)
{
    TempFolder folder;
    std::string bytes;
    RecordingSink sink;
    const std::string path = folder.File("");
    EXPECT_FALSE(ReadFileBytes(path, bytes, sink));
    EXPECT_THAT(sink.messages, ElementsAre("ﾌｧｲﾙを開けません。(読出し)\n -> " + path));
}

}  // namespace
