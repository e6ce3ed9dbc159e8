// Saving and reading where others may write: links that another user planted, files that
// are no files, names of any legal length, and new versions that nothing outlives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "storage/FileBytes.h"
#include "storage/FileCalls.h"
#include "storage/FileErrors.h"
#include "storage/FileReplacement.h"
#include "storage/LastSettingsFile.h"
#include "storage/OutputFile.h"
#include "tests/storage/SaveFailure.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/TempFolder.h"

namespace storage {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uid_t kOtherUser = 65534;  // nobody
const std::string kRefusedLink = "他のﾕｰｻﾞｰが共有ﾌｫﾙﾀﾞに置いたﾘﾝｸはたどりません。";
// A victim's setting.dat whose prefix no default has.
const std::string kVictimSettings = "Radix: 1\r\nStart_No: 0\r\nCount: 10\r\nIncrement: 1\r\nPrefix: 1\r\n"
                                    "Prefix_Str: SECRET\r\nSuffix: 0\r\nSuffix_Str: NULL\r\nPadding: 0\r\n"
                                    "Digits: 3\r\nSubAdd_Enable: 0\r\nSubAdd_Padding: 0\r\n"
                                    "SubAdd_Delimiter: .\r\nSubAdd_Count: 16\r\n";

// The error an OutputFile of `path` fails with, or none.
std::error_code OutputFileError(const std::string& path)
{
    try {
        OutputFile output(path);
        return {};
    } catch (const std::system_error& e) {
        return e.code();
    }
}

// A folder like /tmp: sticky, and anyone may write into it. Beside it, a victim's file.
class SharedFolder : public testing::Test {
protected:
    SharedFolder()
    {
        fs::create_directory(shared);
        ::chmod(shared.c_str(), 01777);
        WriteFile(victim, "the victim's secret");
        ::chmod(victim.c_str(), 0600);
        fs::create_directory(victimFolder);
        ::chmod(victimFolder.c_str(), 0700);
        WriteFile(victimSettings, kVictimSettings);
        ::chmod(victimSettings.c_str(), 0600);
    }

    // A link to the victim's file (or folder), owned by `owner` (only root can give it away).
    void PlantLink(const std::string& name, uid_t owner, const fs::path& to)
    {
        fs::create_symlink(to, shared / name);
        ASSERT_EQ(::lchown((shared / name).c_str(), owner, static_cast<gid_t>(-1)), 0);
    }
    void PlantLink(const std::string& name, uid_t owner) { PlantLink(name, owner, victim); }
    std::string In(const char* name) const { return (shared / name).string(); }

    // Only root can plant a link that belongs to another user.
    static bool IsRoot() { return ::geteuid() == 0; }

    TempFolder folder;
    fs::path shared = folder.Path() / "shared";
    std::string victim = folder.File("victim.txt");
    fs::path victimFolder = folder.Path() / "private";
    std::string victimSettings = folder.File("private/setting.dat");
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
    EXPECT_FALSE(KeepLastSettingsCopy(In("setting.dat"), KeptLastSettings::Unreadable, recorded));
    EXPECT_EQ(SaveLastSettings(In("setting.dat"), values, recorded), -1);
    EXPECT_THAT(recorded.messages,
                ElementsAre("ﾌｧｲﾙを開けません。(読出し)\n -> " + In("setting.dat") + "\n" + kRefusedLink,
                            "書き換える前の設定ﾌｧｲﾙを保存できないため、設定ﾌｧｲﾙは書き換えません。\n -> " +
                                In("setting.dat.bak") + "\n" + kRefusedLink,
                            SaveMessage(In("setting.dat"), kRefusedLink)));
    EXPECT_THROW(OutputFile{In("list.txt")}, std::system_error);

    EXPECT_EQ(FileContents(victim), "the victim's secret");
    EXPECT_FALSE(fs::exists(shared / "setting.dat.bak"));
    EXPECT_TRUE(fs::is_symlink(shared / "setting.dat"));
}

// The kernel's rule holds for every link of a path: what lies beyond another user's link
// to a folder is neither read nor written, wherever the link stands in the path.
TEST_F(SharedFolder, NoPathLeadsThroughAnotherUsersLinkToAFolder)
{
    if (!IsRoot())
        GTEST_SKIP() << "only root can plant another user's link";
    PlantLink("d", kOtherUser, victimFolder);
    fs::create_directory(folder.Path() / "own");
    fs::create_symlink(shared / "d", folder.Path() / "own" / "via");
    const std::string throughIt[] = {In("d"), In("d") + "/.", folder.File("own/via"), In("d") + "/../d"};
    for (const std::string& beyond : throughIt) {
        SCOPED_TRACE(beyond);
        const std::string settings = beyond + "/setting.dat";
        RecordedMessages recorded;
        SCREEN_VALUES values = DefaultScreenValues();
        EXPECT_EQ(ReadLastSettings(settings, values, recorded), -1);
        EXPECT_EQ(SaveLastSettings(settings, values, recorded), -1);
        EXPECT_THAT(recorded.messages, ElementsAre("ﾌｧｲﾙを開けません。(読出し)\n -> " + settings + "\n" + kRefusedLink,
                                                   SaveMessage(settings, kRefusedLink)));
        EXPECT_EQ(values, DefaultScreenValues());
        EXPECT_EQ(OutputFileError(settings), make_error_code(FileRefusal::ForeignLink));
        EXPECT_EQ(OutputFileError(beyond + "/new.txt"), make_error_code(FileRefusal::ForeignLink));
    }
    EXPECT_EQ(FileContents(victimSettings), kVictimSettings);
    EXPECT_EQ(EntriesIn(victimFolder), 1u);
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
        WriteFile(victimSettings, kVictimSettings);
        fs::remove(shared / "setting.dat");
        fs::remove(shared / "d");
        PlantLink("setting.dat", c.linkOwner);
        PlantLink("d", c.linkOwner, victimFolder);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
        ::chmod(shared.c_str(), c.folderMode);
        RecordedMessages recorded;
        ASSERT_EQ(SaveLastSettings(In("setting.dat"), DefaultScreenValues(), recorded), 1);
        EXPECT_THAT(recorded.messages, IsEmpty());
        EXPECT_EQ(FileContents(victim).rfind("Radix: ", 0), 0u);
        EXPECT_TRUE(fs::is_symlink(shared / "setting.dat"));
        // And through a link to a folder.
        SCREEN_VALUES values = DefaultScreenValues();
        EXPECT_EQ(ReadLastSettings(In("d") + "/setting.dat", values, recorded), 1);
        EXPECT_EQ(values.ScrPrefix, "SECRET");
        ASSERT_EQ(SaveLastSettings(In("d") + "/setting.dat", DefaultScreenValues(), recorded), 1);
        EXPECT_THAT(recorded.messages, IsEmpty());
        EXPECT_EQ(FileContents(victimSettings), FileContents(victim));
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

// A FIFO or regular file in a sticky folder that others may write, which belongs neither
// to the user nor to the folder's owner, may have been put there by anyone: it is not
// written (the kernel's protected_fifos and protected_regular, whether they are on or
// not). The user's own, the folder owner's, and any in a folder that is not sticky are.
class PlantedTargets : public testing::Test {
protected:
    static constexpr uid_t kRoot = 0;
    static constexpr uid_t kThirdUser = 65533;

    struct Case {
        const char* name;
        uid_t user, fileOwner, folderOwner;
        mode_t folderMode;
        bool refused;
    };

    // Acts as `user` while it lives; root can switch back.
    class ActingAs {
    public:
        explicit ActingAs(uid_t user)
        {
            EXPECT_EQ(::setegid(user == kRoot ? 0 : static_cast<gid_t>(user)), 0);
            EXPECT_EQ(::seteuid(user), 0);
        }
        ActingAs(const ActingAs&) = delete;
        ActingAs& operator=(const ActingAs&) = delete;
        ~ActingAs()
        {
            ::seteuid(kRoot);
            ::setegid(0);
        }
    };

    // The shared folder as the case has it, with `name` in it as `fileOwner`'s, mode 0666.
    std::string Plant(const Case& c, const char* name, bool fifo)
    {
        fs::remove_all(shared);
        fs::create_directory(shared);
        EXPECT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        ::chmod(shared.c_str(), c.folderMode);
        const std::string path = (shared / name).string();
        if (fifo)
            EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
        else
            WriteFile(path, "planted");
        EXPECT_EQ(::chown(path.c_str(), c.fileOwner, c.fileOwner), 0);
        ::chmod(path.c_str(), 0666);
        return path;
    }

    static uid_t OwnerOf(const std::string& path)
    {
        struct stat facts {};
        ::lstat(path.c_str(), &facts);
        return facts.st_uid;
    }

    TempFolder folder;
    fs::path shared = folder.Path() / "shared";
    const Case cases_[6] = {
        {"root and nobody's file in root's /tmp", kRoot, kOtherUser, kRoot, 01777, true},
        {"nobody and root's file in another user's /tmp", kOtherUser, kRoot, kThirdUser, 01777, true},
        {"root and a file of its own", kRoot, kRoot, kOtherUser, 01777, false},
        {"nobody and a file of its own", kOtherUser, kOtherUser, kRoot, 01777, false},
        {"root and the folder owner's file", kRoot, kOtherUser, kOtherUser, 01777, false},
        {"root and nobody's file in a folder that is not sticky", kRoot, kOtherUser, kRoot, 0777, false},
    };
};

TEST_F(PlantedTargets, AnotherUsersFileInAStickyFolderIsNotReplaced)
{
    if (::geteuid() != kRoot)
        GTEST_SKIP() << "only root can plant files of other users";
    for (const Case& c : cases_) {
        SCOPED_TRACE(c.name);
        const std::string list = Plant(c, "list.txt", false);
        fs::copy_file(list, shared / "setting.dat");
        const std::string settings = (shared / "setting.dat").string();
        ASSERT_EQ(::chown(settings.c_str(), c.fileOwner, c.fileOwner), 0);
        RecordedMessages recorded;
        std::error_code error;
        int saved = 0;
        {
            const ActingAs user(c.user);
            error = OutputFileError(list);
            saved = SaveLastSettings(settings, DefaultScreenValues(), recorded);
        }
        if (c.refused) {
            EXPECT_EQ(error, make_error_code(FileRefusal::ForeignFile));
            EXPECT_EQ(saved, -1);
            EXPECT_THAT(recorded.messages,
                        ElementsAre(SaveMessage(settings, "他のﾕｰｻﾞｰが共有ﾌｫﾙﾀﾞに置いたﾌｧｲﾙには書き込みません。")));
            EXPECT_EQ(FileContents(settings), "planted");
        } else {
            EXPECT_FALSE(error) << error.message();
            EXPECT_EQ(saved, 1);
            EXPECT_THAT(recorded.messages, IsEmpty());
            EXPECT_EQ(FileContents(settings).rfind("Radix: ", 0), 0u);
        }
        EXPECT_EQ(FileContents(list), "planted");
        EXPECT_EQ(OwnerOf(list), c.fileOwner);
    }
}

TEST_F(PlantedTargets, AnotherUsersFifoInAStickyFolderIsNotWritten)
{
    if (::geteuid() != kRoot)
        GTEST_SKIP() << "only root can plant FIFOs of other users";
    for (const Case& c : cases_) {
        SCOPED_TRACE(c.name);
        const std::string fifo = Plant(c, "list.txt", true);
        // A reader, so that a FIFO opened for writing does not wait for one.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        std::error_code error;
        {
            const ActingAs user(c.user);
            try {
                OutputFile output(fifo);
                EXPECT_TRUE(WriteAll(output.Fd(), "list", 4));
                output.Commit();
            } catch (const std::system_error& e) {
                error = e.code();
            }
        }
        char got[8] = {};
        const auto read = ::read(reader, got, sizeof got);
        ::close(reader);
        if (c.refused) {
            EXPECT_EQ(error, make_error_code(FileRefusal::ForeignFile));
            EXPECT_LE(read, 0);
        } else {
            EXPECT_FALSE(error) << error.message();
            EXPECT_EQ(std::string(got, read > 0 ? static_cast<std::size_t>(read) : 0), "list");
        }
        EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    }
}

// What was checked is what is opened: when a FIFO found at the name is swapped, for a
// link or for another file, before it is opened, what took its place is left alone.
TEST(OpenToOverwrite, WhatTookThePlaceOfTheCheckedFifoIsLeftAlone)
{
    TempFolder folder;
    const std::string victim = folder.File("victim.txt");
    const std::string target = folder.File("list.txt");
    const std::string swap = folder.File("swap");
    const std::pair<const char*, std::function<void()>> swaps[] = {
        {"a link to the victim's file", [&] { fs::create_symlink(victim, swap); }},
        {"the victim's file itself", [&] { fs::create_hard_link(victim, swap); }},
    };
    for (const auto& [name, makeSwap] : swaps) {
        SCOPED_TRACE(name);
        WriteFile(victim, "the victim's");
        ::chmod(victim.c_str(), 0600);
        fs::remove(target);
        ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
        std::error_code error;
        const ResolvedPath checked = ResolveLinks(PathFromUtf8(target), error);
        ASSERT_FALSE(error);
        ASSERT_EQ(checked.kind, PathKind::Other);
        makeSwap();
        fs::rename(swap, target);
        const int fd = OpenToOverwrite(checked, error);
        if (fd >= 0) {
            WriteAll(fd, "list", 4);
            CloseFile(fd);
        }
        EXPECT_EQ(fd, -1);
        EXPECT_EQ(error, make_error_code(FileRefusal::Replaced));
        EXPECT_EQ(FileContents(victim), "the victim's");
    }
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
