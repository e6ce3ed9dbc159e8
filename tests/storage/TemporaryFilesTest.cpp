// New versions of a file under their own names beside it: a save that is still writing
// keeps its own, a killed one's is removed by the next save of the same file only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "storage/FileBytes.h"
#include "storage/FileCalls.h"
#include "storage/FileReplacement.h"
#include "tests/storage/SaveFailure.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/TempFolder.h"

namespace storage {

namespace {

namespace fs = std::filesystem;

TEST(FileReplacement, ASaveThatIsStillWritingKeepsItsVersionWhileAnotherSaveOfTheFileGoesOn)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    WriteFile(path, "earlier");
    FileReplacement first(PathFromUtf8(path), path, FileReplacement::Temporary::Named);
    ASSERT_TRUE(WriteAll(first.Fd(), "first", 5));
    EXPECT_EQ(EntriesIn(folder.Path()), 2u);

    RecordedMessages recorded;
    ASSERT_EQ(SaveFileBytes(path, "second", recorded), 1);
    EXPECT_EQ(FileContents(path), "second");
    EXPECT_EQ(EntriesIn(folder.Path()), 2u);

    first.Commit();
    EXPECT_EQ(FileContents(path), "first");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(FileReplacement, AKilledSavesVersionOfAnotherFileIsLeftToThatFilesNextSave)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    const std::string otherLeftover = LeftoverName(folder.File("slots.kvex"));
    WriteFile(otherLeftover, "DataCount: 1");
    RecordedMessages recorded;
    ASSERT_EQ(SaveFileBytes(path, "new", recorded), 1);
    EXPECT_EQ(FileContents(otherLeftover), "DataCount: 1");
    ASSERT_EQ(SaveFileBytes(folder.File("slots.kvex"), "new", recorded), 1);
    EXPECT_FALSE(fs::exists(PathFromUtf8(otherLeftover)));
    EXPECT_EQ(EntriesIn(folder.Path()), 2u);
}

}  // namespace

}  // namespace storage
