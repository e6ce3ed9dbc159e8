// Where setting.dat is kept and how the window saves it as POSIX permission bits,
// owners and links have it: a read-only file is used where it is, an unwritable program
// folder without one is left for the configuration folder, and so is another user's; a
// link named like the file is the file. Linux only (tests/CMakeLists.txt): Windows has
// no such bits on folders, nor owners to give, and links need a right users lack.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/startup/SettingsLocation.h"
#include "storage/FileBytes.h"
#include "tests/app/FormFixture.h"
#include "tests/support/TempFolder.h"

using storage::PathFromUtf8;

namespace {

namespace fs = std::filesystem;

TEST(SettingsLocationLinuxTest, AReadOnlyFileIsUsedWhereItIsAndOnlyAnUnwritableFolderWithoutOneIsLeft)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes to read-only folders and files";
    TempFolder folder;
    const auto writable = [&](const char* name) { return folder.File(name) + "/"; };
    for (const char* name : {"program", "config"}) {
        fs::create_directory(PathFromUtf8(folder.File(name)));
        WriteFile(folder.File(name) + "/setting.dat", "");
    }
    const fs::path program = PathFromUtf8(folder.File("program"));
    const fs::path file = PathFromUtf8(folder.File("program/setting.dat"));
    const FormFolders folders{writable("program"), writable("config")};

    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(SettingsFilePath(folders), writable("program") + "setting.dat");
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(SettingsFilePath(folders), writable("program") + "setting.dat");

    fs::permissions(program, fs::perms::owner_all);
    fs::remove(file);
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(SettingsFilePath(folders), writable("config") + "setting.dat");
    // The configuration folder's own file is used by the same rule, writable or not.
    fs::permissions(PathFromUtf8(folder.File("config/setting.dat")), fs::perms::owner_read);
    fs::permissions(PathFromUtf8(folder.File("config")), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(SettingsFilePath(folders), writable("config") + "setting.dat");
    fs::permissions(PathFromUtf8(folder.File("config")), fs::perms::owner_all);
    fs::permissions(program, fs::perms::owner_all);
}

// Named like the file, even a link to nothing is taken for it, as a folder is.
TEST(SettingsLocationLinuxTest, ADanglingLinkNamedLikeTheFileInTheProgramFolderIsUsed)
{
    TempFolder folder;
    fs::create_directory(PathFromUtf8(folder.File("program")));
    fs::create_symlink("nowhere", PathFromUtf8(folder.File("program/setting.dat")));
    const std::string program = folder.File("program") + "/";
    EXPECT_EQ(SettingsFilePath({program, folder.File("config") + "/"}), program + "setting.dat");
    EXPECT_FALSE(fs::exists(PathFromUtf8(folder.File("config"))));
}

// A folder given to another user keeps the settings of each user apart.
TEST(SettingsLocationLinuxTest, AProgramInAnotherUsersFolderKeepsTheSettingsOfEachUserApart)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    TempFolder folder;
    const auto writable = [&](const char* name) { return folder.File(name) + "/"; };
    fs::create_directory(PathFromUtf8(folder.File("program")));
    WriteFile(folder.File("program/setting.dat"), "its owner's values");
    const FormFolders folders{writable("program"), writable("config")};
    EXPECT_EQ(SettingsFilePath(folders), writable("program") + "setting.dat");
    ASSERT_EQ(chown(folder.File("program").c_str(), 65534, static_cast<gid_t>(-1)), 0);
    EXPECT_EQ(SettingsFilePath(folders), writable("config") + "setting.dat");
}

class StartCloseLinuxTest : public FormTest {
protected:
    StartCloseLinuxTest() : FormTest(false) {}
};

TEST_F(StartCloseLinuxTest, AReadOnlyFileIsReadAndItsSaveAtCloseShowsTheSaveMessage)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes to read-only files";
    const std::string file = folder.File("setting.dat");
    std::string kept = Fixture("setting_first_start.dat");
    kept.replace(kept.find("Count: 10"), 9, "Count: 42");
    WriteFile(file, kept);
    fs::permissions(PathFromUtf8(file), fs::perms::owner_read);
    Start();
    EXPECT_EQ(form->SettingsPath(), file);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Edit("Edt_DataCount")->text(), "42");

    Replace("Edt_DataCount", "43");
    Click("Btn_Exit");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(dialogs.shown,
              std::vector<Box>{(Box{Box::Notice, "ﾌｧｲﾙを開けません。(保存)\n -> " + file + "\nｱｸｾｽが拒否されました。", ""})});
    EXPECT_EQ(FileContents(file), kept);
    EXPECT_FALSE(fs::exists(PathFromUtf8(folders.ConfigDir)));
}

}  // namespace
