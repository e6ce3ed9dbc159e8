// Saving never reports success for a file it did not write whole, and never damages the
// file it replaces.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "storage/FileBytes.h"
#include "storage/FileErrors.h"
#include "storage/LastSettingsFile.h"
#include "storage/ScreenValues.h"
#include "storage/SlotFile.h"
#include "tests/storage/SaveFailure.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/TempFolder.h"

namespace storage {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

int SaveSettings(const std::string& path, MessageReceiver& recorded)
{
    return SaveLastSettings(path, DefaultScreenValues(), recorded);
}

int SaveSlots(const std::string& path, MessageReceiver& recorded)
{
    SlotArray slots;
    for (auto& slot : slots)
        slot = SettingFromScreen(DefaultScreenValues());
    return SaveSlotFile(path, slots, recorded);
}

TEST_P(SaveFailure, ReplacesAnEarlierFileWholeAndLeavesNothingBehind)
{
    TempFolder folder;
    const std::string path = folder.File("設定.dat");
    WriteFile(path, "earlier");
    RecordedMessages recorded;
    ASSERT_EQ(GetParam().save(path, recorded), 1);
    EXPECT_THAT(recorded.messages, IsEmpty());
    EXPECT_GT(FileContents(path).size(), 100u);
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST_P(SaveFailure, MissingFolderShowsTheSaveMessage)
{
    TempFolder folder;
    const std::string path = folder.File("無い/setting.dat");
    RecordedMessages recorded;
    EXPECT_EQ(GetParam().save(path, recorded), -1);
    EXPECT_THAT(recorded.messages, ElementsAre(SaveMessage(path, "ﾌｧｲﾙまたはﾌｫﾙﾀﾞがありません。")));
    EXPECT_EQ(EntriesIn(folder.Path()), 0u);
}

TEST_P(SaveFailure, FolderInThePlaceOfTheFileShowsTheSaveMessage)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    fs::create_directory(PathFromUtf8(path));
    RecordedMessages recorded;
    EXPECT_EQ(GetParam().save(path, recorded), -1);
    EXPECT_THAT(recorded.messages, ElementsAre(SaveMessage(path, "通常のﾌｧｲﾙではありません。")));
    EXPECT_TRUE(fs::is_directory(PathFromUtf8(path)));
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

// A save killed before its rename leaves its temporary file behind; the next save removes
// it. The leftovers that only Linux makes (read-only, a link) are in SaveFailureLinuxTest.cpp.
TEST_P(SaveFailure, RemovesAHalfWrittenTemporaryFileLeftByAKilledSave)
{
    ExpectSaveRemovesLeftover(GetParam().save, [](const std::string& temp, const std::string&) {
        WriteFile(temp, "Radix: 1\r\nSta");
    });
}

INSTANTIATE_TEST_SUITE_P(BothFiles, SaveFailure,
                         testing::Values(Saver{"LastSettings", SaveSettings}, Saver{"SlotFile", SaveSlots}),
                         [](const testing::TestParamInfo<Saver>& info) { return info.param.name; });

TEST(ReadFileBytes, FolderInThePlaceOfTheFileShowsTheOpenMessage)
{
    TempFolder folder;
    std::string bytes;
    RecordedMessages recorded;
    const std::string path = folder.File("");
    EXPECT_FALSE(ReadFileBytes(path, bytes, recorded));
    EXPECT_THAT(recorded.messages,
                ElementsAre("ﾌｧｲﾙを開けません。(読出し)\n -> " + path + "\n通常のﾌｧｲﾙではありません。"));
}

// No setting file is anywhere near a megabyte: a larger one is refused without being read.
TEST(ReadFileBytes, FileLargerThanAnySettingFileIsRefusedUnread)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    WriteFile(path, "Radix: 1\r\n");
    for (const std::uintmax_t size : {std::uintmax_t{kMaxSettingFileBytes} + 1, std::uintmax_t{2} << 30}) {
        fs::resize_file(PathFromUtf8(path), size);
        std::string bytes;
        RecordedMessages recorded;
        EXPECT_FALSE(ReadFileBytes(path, bytes, recorded));
        EXPECT_THAT(recorded.messages,
                    ElementsAre("ﾌｧｲﾙを開けません。(読出し)\n -> " + path + "\n設定ﾌｧｲﾙとしては大きすぎます。(1MB超)"));
        EXPECT_TRUE(bytes.empty());
    }
    fs::resize_file(PathFromUtf8(path), kMaxSettingFileBytes);
    std::string bytes;
    RecordedMessages recorded;
    EXPECT_TRUE(ReadFileBytes(path, bytes, recorded));
    EXPECT_EQ(bytes.size(), kMaxSettingFileBytes);
}

}  // namespace

}  // namespace storage
