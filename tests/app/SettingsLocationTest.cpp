// Where setting.dat is kept: beside the executable when that folder takes it, else in
// the user's configuration folder, else beside the executable all the same.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "FileBytes.h"
#include "SettingsLocation.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A path below a plain file: no one, root included, can create anything there.
class SettingsLocationTest : public ::testing::Test {
protected:
    SettingsLocationTest() { WriteFile(folder.File("blocker"), ""); }

    std::string Writable(const char* name) const { return folder.File(name) + "/"; }
    std::string Blocked(const char* name) const { return folder.File("blocker") + "/" + name + "/"; }

    TempFolder folder;
};

TEST_F(SettingsLocationTest, EachCaseTakesTheFirstPlaceThatCanHoldTheFile)
{
    fs::create_directory(PathFromUtf8(folder.File("program")));
    struct Case {
        const char* name;
        std::string programDir, configDir, expected;
    };
    const Case cases[] = {
        {"portable copy", Writable("program"), Writable("unused"), Writable("program") + "setting.dat"},
        {"installed copy", Blocked("program"), Writable("config/kuiretto"), Writable("config/kuiretto") + "setting.dat"},
        {"neither", Blocked("program"), Blocked("config"), Blocked("program") + "setting.dat"},
        {"no configuration folder", Blocked("program"), "", Blocked("program") + "setting.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SettingsFilePath({c.programDir, c.configDir}), c.expected);
    }
    // The configuration folder is made only when it is needed, and the choice writes no file.
    EXPECT_FALSE(fs::exists(PathFromUtf8(folder.File("unused"))));
    EXPECT_TRUE(fs::is_empty(PathFromUtf8(folder.File("config/kuiretto"))));
    EXPECT_TRUE(fs::is_empty(PathFromUtf8(folder.File("program"))));
}

TEST_F(SettingsLocationTest, AProgramFolderHoldingAFolderNamedLikeTheFileIsNotUsed)
{
    fs::create_directories(PathFromUtf8(folder.File("program/setting.dat")));
    EXPECT_EQ(SettingsFilePath({Writable("program"), Writable("config")}), Writable("config") + "setting.dat");
}

TEST_F(SettingsLocationTest, AReadOnlyProgramFolderOrFileIsNotUsed)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes to read-only folders and files";
    fs::create_directory(PathFromUtf8(folder.File("program")));
    WriteFile(folder.File("program/setting.dat"), "");
    const fs::path program = PathFromUtf8(folder.File("program"));
    const fs::path file = PathFromUtf8(folder.File("program/setting.dat"));

    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(SettingsFilePath({Writable("program"), Writable("config")}), Writable("config") + "setting.dat");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(SettingsFilePath({Writable("program"), Writable("config")}), Writable("config") + "setting.dat");
    fs::permissions(program, fs::perms::owner_all);
}

}  // namespace
