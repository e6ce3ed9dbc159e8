// Saving and reading where others may write: links that another user planted, files that
// are no files, names of any legal length, and new versions that nothing outlives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "FileCalls.h"
#include "FileReplacement.h"
#include "LastSettingsFile.h"
#include "OutputFile.h"
#include "RecordedMessages.h"
#include "SaveFailure.h"
#include "TempFolder.h"

namespace storage {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uid_t kOtherUser = 65534;  // nobody
const std::string kRefusedLink = "他のﾕｰｻﾞｰが共有ﾌｫﾙﾀﾞに置いたﾘﾝｸはたどりません。";

// A folder like /tmp: sticky, and anyone may write into it. Beside it, a victim's file.
class SharedFolder : public testing::Test {
protected:
    SharedFolder()
    {
        fs::create_directory(shared);
        ::chmod(shared.c_str(), 01777);
        WriteFile(victim, "the victim's secret");
        ::chmod(victim.c_str(), 0600);
    }

    // A link to the victim's file, owned by `owner` (only root can give it away).
    void PlantLink(const std::string& name, uid_t owner)
    {
        fs::create_symlink(victim, shared / name);
        ASSERT_EQ(::lchown((shared / name).c_str(), owner, static_cast<gid_t>(-1)), 0);
    }
    std::string In(const char* name) const { return (shared / name).string(); }

    // Only root can plant a link that belongs to another user.
    static bool IsRoot() { return ::geteuid() == 0; }

    TempFolder folder;
    fs::path shared = folder.Path() / "shared";
    std::string victim = folder.File("victim.txt");
};

TEST_F(SharedFolder, AnotherUsersLinkIsNeitherReadNorWrittenNorCopied)
{
    if (!IsRoot())
        GTEST_SKIP() << "only root can plant another user's link";
    PlantLink("setting.dat", kOtherUser);
    PlantLink("list.txt", kOtherUser);

    RecordedMessages recorded;
    SCREEN_VALUES values = DefaultScreenValues();
    EXPECT_EQ(ReadLastSettings(In("setting.dat"), values, recorded), -1);
    KeepLastSettingsCopy(In("setting.dat"), KeptLastSettings::Unreadable, recorded);
    EXPECT_EQ(SaveLastSettings(In("setting.dat"), values, recorded), -1);
    EXPECT_THAT(recorded.messages,
                ElementsAre("ﾌｧｲﾙを開けません。(読出し)\n -> " + In("setting.dat") + "\n" + kRefusedLink,
                            SaveMessage(In("setting.dat"), kRefusedLink)));
    EXPECT_THROW(OutputFile{In("list.txt")}, std::system_error);

    EXPECT_EQ(FileContents(victim), "the victim's secret");
    EXPECT_FALSE(fs::exists(shared / "setting.dat.bak"));
    EXPECT_TRUE(fs::is_symlink(shared / "setting.dat"));
}

// The kernel's own rule: a link of the user's own, or of the folder's owner, or any link
// in a folder that is not sticky.
TEST_F(SharedFolder, LinksTheKernelWouldFollowAreFollowed)
{
    struct Case {
        const char* name;
        uid_t linkOwner, folderOwner;
        mode_t folderMode;
    };
    const Case cases[] = {
        {"the user's own link", ::geteuid(), ::geteuid(), 01777},
        {"the folder owner's link", kOtherUser, kOtherUser, 01777},
        {"a folder that is not sticky", kOtherUser, ::geteuid(), 0777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!IsRoot() && (c.linkOwner != ::geteuid() || c.folderOwner != ::geteuid()))
            continue;
        WriteFile(victim, "the victim's secret");
        fs::remove(shared / "setting.dat");
        PlantLink("setting.dat", c.linkOwner);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
        ::chmod(shared.c_str(), c.folderMode);
        RecordedMessages recorded;
        ASSERT_EQ(SaveLastSettings(In("setting.dat"), DefaultScreenValues(), recorded), 1);
        EXPECT_THAT(recorded.messages, IsEmpty());
        EXPECT_EQ(FileContents(victim).rfind("Radix: ", 0), 0u);
        EXPECT_TRUE(fs::is_symlink(shared / "setting.dat"));
    }
}

TEST_F(SharedFolder, TheCopyIsANewFileThatIsNoWiderOpenThanTheFileItKeeps)
{
    const std::string path = In("setting.dat");
    WriteFile(path, "Radix: x");
    ::chmod(path.c_str(), 0600);
    fs::create_symlink(victim, shared / "setting.dat.bak");
    const mode_t mask = ::umask(0);
    RecordedMessages recorded;
    KeepLastSettingsCopy(path, KeptLastSettings::Unreadable, recorded);
    ::umask(mask);

    EXPECT_FALSE(fs::is_symlink(shared / "setting.dat.bak"));
    EXPECT_EQ(FileContents(path + ".bak"), "Radix: x");
    EXPECT_EQ(fs::status(shared / "setting.dat.bak").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileContents(victim), "the victim's secret");
}

// A FIFO would block the reader for ever, /dev/zero fill its memory: neither is a file.
TEST(FileKinds, WhatIsNoRegularFileIsNeitherReadNorReplaced)
{
    TempFolder folder;
    const std::string fifo = folder.File("setting.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = folder.File("slots.kvex");
    fs::create_symlink("/dev/zero", zero);
    for (const std::string& path : {fifo, zero}) {
        SCOPED_TRACE(path);
        std::string bytes;
        RecordedMessages recorded;
        EXPECT_FALSE(ReadFileBytes(path, bytes, recorded));
        EXPECT_EQ(SaveFileBytes(path, "Radix: 1", recorded), -1);
        EXPECT_THAT(recorded.messages,
                    ElementsAre("ﾌｧｲﾙを開けません。(読出し)\n -> " + path + "\n通常のﾌｧｲﾙではありません。",
                                SaveMessage(path, "通常のﾌｧｲﾙではありません。")));
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
}

// The longest name the file system takes is still a name that can be replaced.
TEST(FileNames, TheLongestLegalNameIsWrittenAndReplaced)
{
    TempFolder folder;
    const std::string path = folder.File(std::string(251, 'n') + ".dat");
    for (const auto temporary : {FileReplacement::Temporary::Unnamed, FileReplacement::Temporary::Named}) {
        for (const char* bytes : {"first", "second"}) {
            FileReplacement file(PathFromUtf8(path), path, temporary);
            ASSERT_TRUE(WriteAll(file.Fd(), bytes, std::char_traits<char>::length(bytes)));
            file.Commit();
            EXPECT_EQ(FileContents(path), bytes);
        }
    }
    RecordedMessages recorded;
    EXPECT_EQ(SaveLastSettings(path, DefaultScreenValues(), recorded), 1);
    EXPECT_THAT(recorded.messages, IsEmpty());
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

// Killed half-way: the new version had no name, so nothing of it is left.
void WriteAndDie(const std::string& path)
{
    FileReplacement file(PathFromUtf8(path), path);
    const std::string bytes(1 << 20, 'x');
    const bool written = WriteAll(file.Fd(), bytes.data(), bytes.size());
    std::_Exit(written && EntriesIn(PathFromUtf8(path).parent_path()) == 1 ? 0 : 1);
}

TEST(FileReplacement, ANewVersionWithoutANameDiesWithItsProcess)
{
    TempFolder folder;
    const std::string path = folder.File("list.txt");
    WriteFile(path, "kept");
    EXPECT_EXIT(WriteAndDie(path), testing::ExitedWithCode(0), "");
    EXPECT_EQ(FileContents(path), "kept");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

// Where a version has a name, the command line's signal handling removes it.
void WriteNamedAndGetSignal(const std::string& path, int signal)
{
    RemoveTemporaryFilesOnSignals();
    FileReplacement file(PathFromUtf8(path), path, FileReplacement::Temporary::Named);
    WriteAll(file.Fd(), "half", 4);
    std::raise(signal);
    std::_Exit(0);
}

TEST(FileReplacement, ANamedNewVersionIsRemovedOnSignalsThatEndTheCommandLine)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        TempFolder folder;
        const std::string path = folder.File("list.txt");
        WriteFile(path, "kept");
        EXPECT_EXIT(WriteNamedAndGetSignal(path, signal), testing::KilledBySignal(signal), "");
        EXPECT_EQ(FileContents(path), "kept");
        EXPECT_EQ(EntriesIn(folder.Path()), 1u);
    }
}

}  // namespace

}  // namespace storage
